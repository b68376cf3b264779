// Zip archives of a question bank: written with deflated entries (stored
// where deflating does not help), read when stored or deflated. The
// browser's own CompressionStream does the deflating.
'use strict';

const Zip = (() => {
  class ZipError extends Error {}

  const crcTable = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });

  function crc32(bytes) {
    let crc = 0xffffffff;
    for (let i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }

  // The bytes through a compression or decompression stream; more than
  // limit bytes out stops it (an archive that claims less than it holds).
  async function through(stream, bytes, limit = Infinity) {
    const reader = new Blob([bytes]).stream().pipeThrough(stream).getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      length += value.length;
      if (length > limit) {
        reader.cancel();
        throw new ZipError('too long');
      }
      chunks.push(value);
    }
    const out = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      out.set(chunk, at);
      at += chunk.length;
    }
    return out;
  }

  // DOS date and time of a Date.
  function dosTime(date) {
    return ((date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1)) & 0xffff;
  }
  function dosDate(date) {
    return (((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate()) & 0xffff;
  }

  // files: [{name, bytes}] -> Blob of a zip archive.
  async function create(files, date = new Date()) {
    const encoder = new TextEncoder();
    const parts = [];
    const central = [];
    let offset = 0;
    for (const file of files) {
      const name = encoder.encode(file.name);
      const deflated = await through(new CompressionStream('deflate-raw'), file.bytes);
      const stored = deflated.length >= file.bytes.length;
      const data = stored ? file.bytes : deflated;
      const crc = crc32(file.bytes);
      const header = new DataView(new ArrayBuffer(30));
      header.setUint32(0, 0x04034b50, true);
      header.setUint16(4, 20, true);
      header.setUint16(6, 0x0800, true);  // names in UTF-8
      header.setUint16(8, stored ? 0 : 8, true);
      header.setUint16(10, dosTime(date), true);
      header.setUint16(12, dosDate(date), true);
      header.setUint32(14, crc, true);
      header.setUint32(18, data.length, true);
      header.setUint32(22, file.bytes.length, true);
      header.setUint16(26, name.length, true);
      parts.push(header, name, data);
      const entry = new DataView(new ArrayBuffer(46));
      entry.setUint32(0, 0x02014b50, true);
      entry.setUint16(4, 20, true);
      entry.setUint16(6, 20, true);
      for (let i = 6; i < 28; i++) entry.setUint8(i + 2, header.getUint8(i));
      entry.setUint32(42, offset, true);
      central.push(entry, name);
      offset += 30 + name.length + data.length;
    }
    const centralSize = central.reduce((sum, part) => sum + part.byteLength, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, centralSize, true);
    end.setUint32(16, offset, true);
    return new Blob([...parts, ...central, end], { type: 'application/zip' });
  }

  function isZip(bytes) {
    return bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4b && (bytes[2] === 3 || bytes[2] === 5);
  }

  // bytes: Uint8Array of a zip archive -> [{name, bytes}]. Throws ZipError
  // with a message for the player when the archive cannot be read, or would
  // unpack to more than maxBytes.
  async function read(bytes, maxBytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let end = -1;
    for (let i = bytes.length - 22; i >= Math.max(0, bytes.length - 22 - 65535); i--) {
      if (view.getUint32(i, true) === 0x06054b50) { end = i; break; }
    }
    if (end < 0) throw new ZipError('it is not a zip archive (or it is cut short)');
    const count = view.getUint16(end + 10, true);
    let at = view.getUint32(end + 16, true);
    if (count === 0xffff || at === 0xffffffff) throw new ZipError('it is a ZIP64 archive, which is not read here');
    const latin = new TextDecoder('latin1');
    const utf8 = new TextDecoder('utf-8', { fatal: true });
    const entries = [];
    let total = 0;
    for (let n = 0; n < count; n++) {
      if (at + 46 > bytes.length || view.getUint32(at, true) !== 0x02014b50) throw new ZipError('its table of contents is damaged');
      const flags = view.getUint16(at + 8, true);
      const method = view.getUint16(at + 10, true);
      const crc = view.getUint32(at + 16, true);
      const packedSize = view.getUint32(at + 20, true);
      const size = view.getUint32(at + 24, true);
      const nameLength = view.getUint16(at + 28, true);
      const skip = view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
      const local = view.getUint32(at + 42, true);
      const rawName = bytes.subarray(at + 46, at + 46 + nameLength);
      let name;
      try {
        name = flags & 0x0800 ? utf8.decode(rawName) : latin.decode(rawName);
      } catch {
        throw new ZipError('a file name in it is not valid UTF-8');
      }
      at += 46 + nameLength + skip;
      if (flags & 1) throw new ZipError(`${name} in it is encrypted`);
      if (method !== 0 && method !== 8) throw new ZipError(`${name} in it is packed in a way not read here (only stored and deflated)`);
      total += size;
      if (total > maxBytes) throw new ZipError(`it unpacks to more than ${maxBytes / 1048576} MB`);
      entries.push({ name, method, crc, packedSize, size, local });
    }
    const files = [];
    for (const entry of entries) {
      const local = entry.local;
      if (local + 30 > bytes.length || view.getUint32(local, true) !== 0x04034b50) throw new ZipError(`${entry.name} in it is damaged`);
      const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
      if (start + entry.packedSize > bytes.length) throw new ZipError(`${entry.name} in it is cut short`);
      const packed = bytes.subarray(start, start + entry.packedSize);
      let data;
      try {
        data = entry.method === 0 ? packed.slice() : await through(new DecompressionStream('deflate-raw'), packed, entry.size);
      } catch {
        throw new ZipError(`${entry.name} in it is damaged`);
      }
      if (data.length !== entry.size || crc32(data) !== entry.crc) throw new ZipError(`${entry.name} in it is damaged (its check sum is wrong)`);
      files.push({ name: entry.name, bytes: data });
    }
    return files;
  }

  return { create, read, isZip, ZipError };
})();
