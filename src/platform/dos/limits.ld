/* The limits KARDOLEN.EXE keeps to, checked when it is linked (kardolen.ld): the file's
   size, and the room left in its 64 KB segment between the top of the stack and FFF0h,
   the highest stack top (the first push then stays inside the segment), for what is
   added later. */
EXE_BYTES_LIMIT = 40960;
SEGMENT_LIMIT = 0xFFF0;
SEGMENT_ROOM_BYTES = 8192;
