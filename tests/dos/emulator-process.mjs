// One emulated PC in a process of its own: a second backend in the same process (even in
// another worker thread) crashes now and then, and a backend may panic on its way out
// after a restart. The process gets { start } first; then requests come as { id, op, args }
// and are answered with { id, result } or { id, error }; the DOS console is forwarded as
// { console }.
import { writeSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

import { ipxPointerAddress } from "./ipx_pointer.mjs";

const send = (message) => process.send(message);
// Tell the parent why the backend died before the process ends.
process.on("uncaughtException", (error) => {
  writeSync(2, `backend crashed: ${error?.stack ?? error}\n`);
  process.exit(1);
});
const exit = process.exit.bind(process);
process.exit = (code) => {
  if (code) writeSync(2, `backend ended with ${code}: ${new Error().stack}\n`);
  exit(code);
};
const workerData = await new Promise((resolve) => process.once("message", (m) => resolve(m.start)));

// The backend draws into ImageData, which Node lacks.
globalThis.ImageData = class ImageData {
  constructor(data, width, height) {
    this.data = data;
    this.width = width;
    this.height = height;
  }
};

const require = createRequire(path.join(workerData.repoRoot, "package.json"));
const main = require.resolve("emulators");
await import(main);
const emulators = globalThis.emulators;
emulators.pathPrefix = path.dirname(main) + "/";

const init = [workerData.config, ...workerData.files.map(({ path: p, contents }) => ({ path: p, contents: new Uint8Array(contents) }))];
const ci = await emulators.dosboxXNode(init);
ci.events().onStdout((message) => send({ console: message }));

// The backend's stale IPX pointer, cleared at every boot (ipx_pointer.mjs), so that a
// machine survives its second reset.
const ipxPointer = ipxPointerAddress(path.dirname(main));
function forgetIpxObject() {
  const heap = ci.transport?.module?.HEAPU8;
  if (ipxPointer === null || !heap) return false;
  new DataView(heap.buffer).setUint32(ipxPointer, 0, true);
  return true;
}

const ops = {
  async forgetIpx() {
    return { result: forgetIpxObject() };
  },
  async screenshot() {
    const image = await ci.screenshot();
    const data = new Uint8Array(image.data);
    return { result: { width: image.width, height: image.height, data } };
  },
  // A whole key press in one message: the presses stamped now and the releases holdMs
  // later. Two messages would stamp the release whenever this process got round to it;
  // on a loaded host that can be most of a second later, and the emulated keyboard then
  // repeats the key.
  async press([codes, holdMs]) {
    const at = Date.now() - ci.startedAt;
    for (const code of codes) ci.addKey(code, true, at);
    for (const code of codes.slice().reverse()) ci.addKey(code, false, at + holdMs);
    return { result: null };
  },
  async fsTree() {
    return { result: await ci.fsTree() };
  },
  async fsReadFile([name]) {
    const bytes = new Uint8Array(await ci.fsReadFile(name));
    return { result: bytes };
  },
  async fsWriteFile([name, contents]) {
    await ci.fsWriteFile(name, new Uint8Array(contents));
    return { result: null };
  },
  async fsDeleteFile([name]) {
    return { result: await ci.fsDeleteFile(name) };
  },
  async exit() {
    await ci.exit();
    return { result: null };
  },
};

process.on("message", async ({ id, op, args }) => {
  try {
    const { result } = await ops[op](args ?? []);
    send({ id, result });
  } catch (error) {
    send({ id, error: error instanceof Error ? String(error.stack) : `${op} failed: ${JSON.stringify(error)}` });
  }
});
// The parent going away ends the machine too.
process.on("disconnect", () => process.exit(0));
send({ ready: true });
