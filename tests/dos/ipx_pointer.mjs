// Where DOSBox-X's backend keeps its pointer to the IPX object, read from the package's
// own files: the address the body of IPX_ShutDown loads it from. In emulators 8.4.2 that
// function (the handler of a machine reset too) is `if (test) delete test;` and no more: it
// never forgets the pointer, so the next DOS start makes no new object and the second reset
// of one machine deletes the same one a second time, and the backend dies. The emulated PC clears
// the pointer at every boot (emulator-process.mjs): a reset then deletes nothing, and the
// next DOS start makes a new, idle object ([ipx] is off).
import { readFileSync } from "node:fs";
import path from "node:path";

const SHUTDOWN = "IPX_ShutDown(Section*)";
const CODE_SECTION = 10;
const IMPORT_SECTION = 2;
const FUNCTION_IMPORT = 0;
const I32_CONST = 0x41;
const I32_LOAD = 0x28;
const I32_STORE = 0x36;
const CALL_INDIRECT = 0x11;

function reader(bytes, at = 0) {
  const r = {
    at,
    byte: () => bytes[r.at++],
    u32() {
      let result = 0;
      let shift = 0;
      let b;
      do {
        b = bytes[r.at++];
        result += (b & 0x7f) * 2 ** shift;
        shift += 7;
      } while (b & 0x80);
      return result;
    },
    i32() {
      let result = 0;
      let shift = 0;
      let b;
      do {
        b = bytes[r.at++];
        result |= (b & 0x7f) << shift;
        shift += 7;
      } while (b & 0x80);
      return shift < 32 && b & 0x40 ? result | (-1 << shift) : result;
    },
    name() {
      const n = r.u32();
      r.at += n;
    },
  };
  return r;
}

// The function's index by its name in the package's symbol file ("index:name" lines).
function functionIndex(symbolsFile) {
  for (const line of readFileSync(symbolsFile, "utf8").split("\n")) {
    const at = line.indexOf(":");
    if (at > 0 && line.slice(at + 1) === SHUTDOWN) return Number(line.slice(0, at));
  }
  return null;
}

// The skipped part of an import entry after its kind byte.
function skipImport(r, kind) {
  if (kind === FUNCTION_IMPORT) return void r.u32();
  if (kind === 1) { r.byte(); const flags = r.u32(); r.u32(); if (flags & 1) r.u32(); return; } // table
  if (kind === 2) { const flags = r.u32(); r.u32(); if (flags & 1) r.u32(); return; } // memory
  if (kind === 3) { r.byte(); r.byte(); return; } // global
  if (kind === 4) { r.byte(); r.u32(); return; } // tag
  throw new Error(`import kind ${kind}`);
}

// The address, or null when the package's backend is not the one described above.
export function ipxPointerAddress(distDir) {
  try {
    const index = functionIndex(path.join(distDir, "wdosbox-x.js.symbols"));
    if (index === null) return null;
    const wasm = readFileSync(path.join(distDir, "wdosbox-x.wasm"));
    const r = reader(wasm, 8);
    let imported = 0;
    while (r.at < wasm.length) {
      const id = r.byte();
      const size = r.u32();
      const end = r.at + size;
      if (id === IMPORT_SECTION) {
        for (let n = r.u32(); n > 0; n--) {
          r.name();
          r.name();
          const kind = r.byte();
          if (kind === FUNCTION_IMPORT) imported++;
          skipImport(r, kind);
        }
      } else if (id === CODE_SECTION) {
        const count = r.u32();
        const wanted = index - imported;
        if (wanted < 0 || wanted >= count) return null;
        for (let i = 0; i < wanted; i++) {
          const n = r.u32();
          r.at += n;
        }
        const bodySize = r.u32();
        const bodyEnd = r.at + bodySize;
        for (let groups = r.u32(); groups > 0; groups--) { r.u32(); r.byte(); }
        if (r.byte() !== I32_CONST) return null;
        const address = r.i32();
        if (r.byte() !== I32_LOAD) return null;
        const rest = wasm.subarray(r.at, bodyEnd);
        // Loads the pointer, calls the destructor through the table, stores nothing.
        if (!rest.includes(CALL_INDIRECT) || rest.includes(I32_STORE)) return null;
        return address >>> 0;
      }
      r.at = end;
    }
  } catch {
    // a package laid out otherwise: nothing is cleared
  }
  return null;
}
