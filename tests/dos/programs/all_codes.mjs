// FONT.COM draws every code and every colour, for building the font (tools/font) and for
// checking that screens read back.
// FONT.COM, assembled by hand:
//   codes 0-255 in light grey on black from cell 0 (rows 1-4),
//   the 16 colours as full blocks at row 6 (offset 800),
//   codes 0-255 again in yellow on red from row 11 (offset 1600), to check the reading.
export const FONT_COM = Uint8Array.from([
  0xfc, //                 cld
  0xb8, 0x03, 0x00, //     mov ax,0003h      int 10h 00h: 80 x 25 colour text, cleared
  0xcd, 0x10, //           int 10h
  0xb4, 0x01, //           mov ah,01h        int 10h 01h: cursor shape, hidden
  0xb9, 0x00, 0x20, //     mov cx,2000h
  0xcd, 0x10, //           int 10h
  0xb8, 0x00, 0xb8, //     mov ax,0B800h
  0x8e, 0xc0, //           mov es,ax
  0x31, 0xff, //           xor di,di
  0xb8, 0x00, 0x07, //     mov ax,0700h      code 0, attribute 07h
  0xab, //           l1:   stosw
  0xfe, 0xc0, //           inc al
  0x75, 0xfb, //           jnz l1
  0xbf, 0x20, 0x03, //     mov di,800
  0xb8, 0xdb, 0x00, //     mov ax,00DBh      full block, attribute 00h
  0xab, //           l2:   stosw
  0xfe, 0xc4, //           inc ah
  0x80, 0xfc, 0x10, //     cmp ah,10h
  0x72, 0xf8, //           jb l2
  0xbf, 0x40, 0x06, //     mov di,1600
  0xb8, 0x00, 0x4e, //     mov ax,4E00h      code 0, attribute 4Eh
  0xab, //           l3:   stosw
  0xfe, 0xc0, //           inc al
  0x75, 0xfb, //           jnz l3
  0x31, 0xc0, //           xor ax,ax         int 16h 00h: wait for a key
  0xcd, 0x16, //           int 16h
  0xc3, //                 ret
]);
