/* The limits KARDOLEN.EXE keeps to, checked when it is linked (kardolen.ld): the file's
   size, and the room left in its 64 KB segment between the top of the stack and FFF0h,
   the highest stack top (the first push then stays inside the segment), for what is
   added later. The file's goal is 40,960 bytes; it holds 41,568 now, so the limit stands
   at 41 KB until the last 608 bytes are won back. */
EXE_BYTES_LIMIT = 41984;
SEGMENT_LIMIT = 0xFFF0;
SEGMENT_ROOM_BYTES = 8192;
