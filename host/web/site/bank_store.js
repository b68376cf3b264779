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
  let folderNode = null;  // the bank folder; its contents are name -> node
  let database = null;   // null: the bank lives in memory only
  let marks = new Map(); // name -> {node, timestamp, size} as last stored
  let touched = true;    // a file may have changed since the last look
  let alwaysLook = true; // without the file system's operations to watch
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

  // The files of a folder as they stand: name -> node.
  function listing(path) {
    const nodes = new Map();
    const contents = path === folder ? folderNode.contents : FS.lookupPath(path).node.contents;
    for (const name of Object.keys(contents)) {
      if (isBankName(name) && FS.isFile(contents[name].mode)) nodes.set(name, contents[name]);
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
  // saves before it; null when nothing changed (and clear is false).
  // Storage that fails leaves the game playing from memory.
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
    if (!clear && puts.size === 0 && deletes.length === 0) return null;
    if (!database) return saving;
    saving = saving.then(() => commit(puts, deletes, clear)).then(
      () => onKept(true),
      (error) => {
        // Stored again in full at the next change that can be stored.
        marks = new Map();
        onKept(false, error);
      });
    return saving;
  }

  // Resolves when the promise does, or after ms: a save that hangs (a
  // browser's storage gone wrong) must not stop the game.
  function within(promise, ms) {
    return Promise.race([promise, new Promise((done) => setTimeout(done, ms))]);
  }

  // A save when something changed, else null. Called at every wait of the
  // game, so it looks only after a file was written, made, renamed or removed.
  function saveIfChanged() {
    if (!touched && !alwaysLook) return null;
    touched = false;
    const pending = save();
    return pending && within(pending, 3000);
  }

  // Opens the database and reads the stored bank, once: begun as soon as
  // the page loads, while the game's code is compiled.
  let prepared = null;
  function prepare() {
    prepared = prepared || (async () => {
      try {
        const opened = await openDatabase();
        database = opened;
        return { opened, stored: await readStored() };
      } catch (error) {
        return { opened: null, stored: [] };
      }
    })();
    return prepared;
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
    // Every change to an in-memory file passes through these operations.
    const table = MEMFS.ops_table;
    const watch = (operations, names) => {
      for (const name of names) {
        const operation = operations && operations[name];
        if (!operation) continue;
        operations[name] = function (...args) {
          touched = true;
          return operation.apply(this, args);
        };
      }
    };
    if (table) {
      watch(table.file.stream, ['write', 'allocate', 'mmap', 'msync']);
      watch(table.file.node, ['setattr']);
      watch(table.dir.node, ['mknod', 'rename', 'unlink', 'rmdir', 'symlink']);
    }
    alwaysLook = !table;
    folderNode = FS.lookupPath(folder).node;
    const { opened, stored } = await prepare();
    database = opened;
    const first = stored.length === 0;
    writeFolder(first ? readFolder(sampleFolder) : stored.filter((file) => isBankName(file.name)));
    marks = first ? new Map() : new Map([...listing(folder)].map(([name, node]) => [name, markOf(node)]));
    // The first copy is stored while the game starts.
    if (first && database) save(true);
    return database !== null;
  }

  // Replaces the whole bank (a reset, or a bank the player loaded).
  function replace(files) {
    writeFolder(files);
    return save(true);
  }

  return {
    prepare,
    open,
    saveIfChanged,
    replace,
    files: () => readFolder(folder),
    sampleFiles: () => readFolder(sampleFolder),
    kept: () => database !== null,
  };
})();
