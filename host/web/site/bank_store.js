// The question bank kept in the browser. The game plays in the folder
// /bank of its in-memory file system; every file there is also kept in
// IndexedDB, and each change is stored in one transaction, so a page closed
// during a save keeps the old file or the new one. A change is stored when
// the game syncs a file it wrote and whenever it next waits; hidden files
// (the game's temporary files among them) are not part of the bank.
'use strict';

const BankStore = (() => {
  const folder = '/bank';
  const sampleFolder = '/sample';
  const databaseName = 'quizzardly';
  const storeName = 'bank';

  let FS = null;
  let database = null;   // null: the bank lives in memory only
  let marks = new Map(); // name -> {node, timestamp, size} as last stored
  let saving = Promise.resolve();
  let onKept = () => {};

  function request(req) {
    return new Promise((resolve, reject) => {
      req.onsuccess = () => resolve(req.result);
      req.onerror = (event) => {
        event.preventDefault();
        reject(req.error);
      };
    });
  }

  function openDatabase() {
    return new Promise((resolve, reject) => {
      const req = indexedDB.open(databaseName, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(storeName);
      req.onsuccess = () => resolve(req.result);
      req.onerror = (event) => {
        event.preventDefault();
        reject(req.error);
      };
      req.onblocked = () => reject(new Error('blocked'));
    });
  }

  async function readStored() {
    const transaction = database.transaction(storeName, 'readonly');
    const store = transaction.objectStore(storeName);
    const [names, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    return names.map((name, i) => ({ name, bytes: new Uint8Array(values[i]) }));
  }

  function commit(puts, deletes, clear) {
    return new Promise((resolve, reject) => {
      const transaction = database.transaction(storeName, 'readwrite', { durability: 'strict' });
      const store = transaction.objectStore(storeName);
      if (clear) store.clear();
      for (const name of deletes) store.delete(name);
      for (const [name, bytes] of puts) store.put(bytes, name);
      transaction.oncomplete = () => resolve();
      transaction.onerror = (event) => event.preventDefault();
      transaction.onabort = () => reject(transaction.error || new Error('aborted'));
    });
  }

  function isBankName(name) {
    return name !== '.' && name !== '..' && !name.startsWith('.');
  }

  // The files of the folder as they stand: name -> node.
  function listing(path) {
    const nodes = new Map();
    for (const name of FS.readdir(path)) {
      if (!isBankName(name)) continue;
      const node = FS.lookupPath(`${path}/${name}`).node;
      if (FS.isFile(node.mode)) nodes.set(name, node);
    }
    return nodes;
  }

  function markOf(node) {
    return { node, timestamp: node.timestamp, size: node.usedBytes };
  }

  function changed(mark, node) {
    return !mark || mark.node !== node || mark.timestamp !== node.timestamp || mark.size !== node.usedBytes;
  }

  function readFolder(path) {
    return [...listing(path).keys()].sort().map((name) => ({ name, bytes: FS.readFile(`${path}/${name}`) }));
  }

  function writeFolder(files) {
    for (const name of listing(folder).keys()) FS.unlink(`${folder}/${name}`);
    for (const file of files) FS.writeFile(`${folder}/${file.name}`, file.bytes);
  }

  // Stores what changed since the last save: one transaction, after the
  // saves before it. Storage that fails leaves the game playing from memory.
  function save(clear = false) {
    const nodes = listing(folder);
    const puts = new Map();
    const deletes = [];
    for (const [name, node] of nodes) {
      if (clear || changed(marks.get(name), node)) puts.set(name, FS.readFile(`${folder}/${name}`));
    }
    for (const name of marks.keys()) if (!nodes.has(name)) deletes.push(name);
    const next = new Map([...nodes].map(([name, node]) => [name, markOf(node)]));
    marks = next;
    if (!database || (!clear && puts.size === 0 && deletes.length === 0)) return saving;
    saving = saving.then(() => commit(puts, deletes, clear)).then(
      () => onKept(true),
      (error) => {
        // Stored again in full at the next change that can be stored.
        marks = new Map();
        onKept(false, error);
      });
    return saving;
  }

  // A save when something changed, else null.
  function saveIfChanged() {
    const nodes = listing(folder);
    let any = nodes.size !== marks.size;
    for (const [name, node] of nodes) if (any || changed(marks.get(name), node)) { any = true; break; }
    return any ? save() : null;
  }

  // Mounts the bank folder and fills it from the stored bank, or with the
  // sample bank the first time. Resolves to whether the bank is kept.
  async function open(fileSystem, keptCallback) {
    FS = fileSystem;
    onKept = keptCallback;
    const MEMFS = FS.filesystems.MEMFS;
    // A file system like the in-memory one whose sync (fsync) stores the bank.
    const bankFileSystem = Object.assign({}, MEMFS, {
      syncfs: (mount, populate, callback) => {
        const pending = saveIfChanged();
        if (!pending) return callback(null);
        pending.then(() => callback(null));
      },
    });
    FS.mkdir(folder);
    FS.mount(bankFileSystem, {}, folder);
    let stored = [];
    try {
      database = await openDatabase();
      stored = await readStored();
    } catch (error) {
      database = null;
    }
    const first = stored.length === 0;
    writeFolder(first ? readFolder(sampleFolder) : stored.filter((file) => isBankName(file.name)));
    marks = first ? new Map() : new Map([...listing(folder)].map(([name, node]) => [name, markOf(node)]));
    if (first && database) await save(true);
    return database !== null;
  }

  // Replaces the whole bank (a reset, or a bank the player loaded).
  function replace(files) {
    writeFolder(files);
    return save(true);
  }

  return {
    open,
    saveIfChanged,
    replace,
    files: () => readFolder(folder),
    sampleFiles: () => readFolder(sampleFolder),
    kept: () => database !== null,
  };
})();
