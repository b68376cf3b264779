// The screen's words for screen readers: a list of the screen's rows a
// reader can walk, and a live region fed only the rows that changed, once
// the screen has settled (a screen drawn in steps is announced once, a
// blink is no change). What the player types is kept out of both: the
// keyboard already echoes it. Box drawing and blocks are left out, and runs
// of blanks read as one.
'use strict';

const TextMirror = (() => {
  const settleMs = 250;   // the screen unchanged this long is announced
  const longestMs = 1500; // a screen that keeps changing is announced this often

  let spoken = null;
  let rows = null;
  let readScreen = () => '';
  let timer = 0;
  let firstChangeAt = 0;
  let lastText = '';
  let shownRows = [];   // as last announced, by row
  // Where typing starts on a row, by row: {from: the column (0-based), before:
  // the row's text before it}. The row's text from there is the player's,
  // kept out until the part before it changes.
  const typedFrom = new Map();
  // The characters typed since the last announcement: a row whose change
  // is only some of them written or erased is the entry's echo.
  let typedCharacters = new Set();

  function isEcho(before, after) {
    if (typedCharacters.size === 0) return false;
    let same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) same++;
    const added = after.slice(same).replace(/ /g, '');
    const removed = before.slice(same).replace(/ /g, '');
    return [...added].every((c) => typedCharacters.has(c.toLowerCase())) &&
      (added.length > 0 || removed.length > 0);
  }

  // A row of figures alone (a clock counting down) changing on a screen
  // that stays is not worth saying each time.
  const figuresOnly = (text) => /^[\d.:\s]+$/.test(text);

  function words(text) {
    return text.replace(/[\u2500-\u259f\u25a0\u25ba\u25c4\u263a-\u266b]/g, ' ').replace(/\s+/g, ' ').trim();
  }

  // The rows as read: [text] by row, with what was typed left out.
  function readRows(snapshot) {
    const [header, ...lines] = snapshot.split('\n');
    const [, cursorRow, cursorColumn, cursorShown] = header.split(' ').map(Number);
    const screenRows = lines.slice(0, 25);
    for (const [row, typed] of typedFrom) {
      if (screenRows[row].slice(0, typed.from) !== typed.before) typedFrom.delete(row);
    }
    if (cursorShown) {
      const row = cursorRow - 1;
      const from = cursorColumn - 1;
      const typed = typedFrom.get(row);
      if (!typed || from < typed.from) typedFrom.set(row, { from, before: screenRows[row].slice(0, from) });
    }
    return screenRows.map((line, row) => words(typedFrom.has(row) ? line.slice(0, typedFrom.get(row).from) : line));
  }

  function announce() {
    timer = 0;
    firstChangeAt = 0;
    const snapshot = readScreen();
    if (!snapshot || snapshot === lastText) return;
    lastText = snapshot;
    const now = readRows(snapshot);
    const changedRows = now.map((text, row) => row).filter((row) => now[row] && now[row] !== shownRows[row]);
    const newScreen = changedRows.length > 4;
    const changed = changedRows.filter((row) => newScreen ||
      (!isEcho(shownRows[row] || '', now[row]) && !figuresOnly(now[row]))).map((row) => now[row]);
    typedCharacters = new Set();
    shownRows = now;
    rows.replaceChildren(...now.filter(Boolean).map((text) => {
      const item = document.createElement('li');
      item.textContent = text;
      return item;
    }));
    if (changed.length === 0) return;
    spoken.replaceChildren(...changed.map((text) => {
      const line = document.createElement('p');
      line.textContent = text;
      return line;
    }));
  }

  return {
    // spokenElement: the live region; rowsElement: the list of rows;
    // read(): the screen's text as the game gives it.
    attach(spokenElement, rowsElement, read) {
      spoken = spokenElement;
      rows = rowsElement;
      readScreen = read;
    },
    // The screen was drawn.
    changed() {
      if (!spoken) return;
      const now = performance.now();
      if (!firstChangeAt) firstChangeAt = now;
      clearTimeout(timer);
      timer = setTimeout(announce, now - firstChangeAt > longestMs ? 0 : settleMs);
    },
    // A character the player typed for the game.
    typed(character) {
      if ([...character].length === 1) typedCharacters.add(character.toLowerCase());
    },
    // Words the page itself has for the player (the end of a run).
    say(text) {
      if (!spoken) return;
      const line = document.createElement('p');
      line.textContent = text;
      spoken.replaceChildren(line);
    },
  };
})();
