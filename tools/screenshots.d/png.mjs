// A PNG of an RGBA picture with Node's zlib alone: a palette image (4 or 8 bits a pixel)
// when it has at most 256 colours, as text-mode screens always do, else plain RGB.
import { deflateSync } from "node:zlib";

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, "latin1");
  Buffer.from(data).copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// The colours of the picture, in order of first appearance, or null past 256.
function paletteOf({ width, height, data }) {
  const index = new Map();
  for (let i = 0; i < width * height * 4; i += 4) {
    const rgb = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    if (!index.has(rgb)) {
      if (index.size === 256) return null;
      index.set(rgb, index.size);
    }
  }
  return index;
}

export function encodePng(image) {
  const { width, height, data } = image;
  const palette = paletteOf(image);
  const depth = palette === null ? 8 : palette.size <= 16 ? 4 : 8;
  const colourType = palette === null ? 2 : 3;
  const rowBytes = palette === null ? width * 3 : Math.ceil((width * depth) / 8);
  const raw = Buffer.alloc((rowBytes + 1) * height);
  for (let y = 0; y < height; y++) {
    const row = y * (rowBytes + 1) + 1; // filter byte 0: none
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 4;
      const rgb = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      if (palette === null) {
        raw[row + x * 3] = data[i];
        raw[row + x * 3 + 1] = data[i + 1];
        raw[row + x * 3 + 2] = data[i + 2];
      } else if (depth === 4) {
        raw[row + (x >> 1)] |= palette.get(rgb) << (x & 1 ? 0 : 4);
      } else {
        raw[row + x] = palette.get(rgb);
      }
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = depth;
  header[9] = colourType;
  const parts = [Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header)];
  if (palette !== null) {
    const plte = Buffer.alloc(palette.size * 3);
    for (const [rgb, i] of palette) plte.writeUIntBE(rgb, i * 3, 3);
    parts.push(chunk("PLTE", plte));
  }
  parts.push(chunk("IDAT", deflateSync(raw, { level: 9 })), chunk("IEND", Buffer.alloc(0)));
  return Buffer.concat(parts);
}
