// The page around the game: the canvas, the start, keys (the window's, and
// a touch device's own keyboard and the strip of keys it lacks), sound, the
// bar, the bank, the text mirror and the offline copy. The game
// (quizzardly.js, its code and the sample bank in quizzardly_files.js) calls
// the page through Module.page (page_calls.js); the page calls the game's
// page_* functions.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  const screenBox = $('screen');
  const picture = $('picture');
  const startOverlay = $('start');
  const typeIn = $('type-in');
  const strip = $('strip');
  const bar = $('bar');
  const help = $('help');
  const helpButton = $('help-button');
  const notice = $('notice');
  const noticeReset = $('notice-reset');
  const playAgain = $('play-again');
  const muteButton = $('mute');
  const noBlinkButton = $('no-blink');
  const loadInput = $('load-files');
  const resetDialog = $('reset-dialog');
  const csvDialog = $('csv-dialog');
  const findings = $('findings');
  const draw2d = canvas.getContext('2d', { alpha: false });

  const maxBankBytes = 10 * 1024 * 1024;
  const hiddenLeadSeconds = 2;
  const visibleLeadSeconds = 0.1;

  let state = 'loading';
  let game = null;         // the Module, once main runs
  let pending = null;      // the game's wait: {timer, wakeUp}
  let wakeAsked = false;   // a wake came while the game was not waiting
  let audio = null;        // {context, gain}
  let frames = 0;
  let keyAt = null;        // when the last game key was pressed, for the timing
  const notices = new Map();

  function setState(next) {
    state = next;
    document.body.dataset.state = next;
  }

  function setting(name, fallback) {
    try {
      const value = localStorage.getItem(`quizzardly.${name}`);
      return value === null ? fallback : value === 'true';
    } catch {
      return fallback;
    }
  }
  function keepSetting(name, value) {
    try {
      localStorage.setItem(`quizzardly.${name}`, String(value));
    } catch {
      // Without storage the choice lasts until the page closes.
    }
  }
  let muted = setting('muted', false);
  let noBlink = setting('noBlink', false);

  function showNotice(key, text) {
    if (text) notices.set(key, text); else notices.delete(key);
    $('notice-text').textContent = [...notices.values()].join(' ');
    noticeReset.hidden = !notices.has('unplayable');
    notice.hidden = notices.size === 0;
  }

  // --- where the keys go: the game, or the page's own controls ---
  const gameHolders = new Set([null, document.body, document.documentElement, canvas, typeIn]);
  const gameHasFocus = () => gameHolders.has(document.activeElement);
  let focusBeforePanel = null;

  // The game takes the keys again; on a touch device the device's keyboard
  // stays with it.
  function focusGame() {
    if (usesTouch) typeIn.focus({ preventScroll: true });
    else if (!gameHasFocus()) document.activeElement.blur();
  }

  function focusBar() {
    const buttons = [...bar.querySelectorAll('button')].filter((button) => !button.hidden);
    (buttons.includes(lastBarFocus) ? lastBarFocus : buttons[0]).focus();
  }
  let lastBarFocus = null;
  bar.addEventListener('focusin', (event) => { lastBarFocus = event.target; });

  function showFindings(title, text) {
    $('findings-title').textContent = title;
    $('findings-text').textContent = text;
    if (findings.hidden) focusBeforePanel = gameHasFocus() ? null : document.activeElement;
    findings.hidden = false;
    $('findings-close').focus();
  }

  function closeFindings() {
    if (findings.hidden) return;
    findings.hidden = true;
    if (focusBeforePanel && focusBeforePanel.isConnected && !focusBeforePanel.hidden) focusBeforePanel.focus();
    else if (!playAgain.hidden) playAgain.focus();
    else focusGame();
    focusBeforePanel = null;
  }

  // Wakes the game when it waits; it then runs until its next wait.
  function wake() {
    if (!pending) {
      wakeAsked = true;
      return;
    }
    const { timer, wakeUp } = pending;
    pending = null;
    clearTimeout(timer);
    wakeUp();
  }

  function hexColour(rgb) {
    return `#${rgb.toString(16).padStart(6, '0')}`;
  }

  function updateTitle() {
    document.title = muted ? 'Quizzardly (sound off)' : 'Quizzardly';
    muteButton.setAttribute('aria-pressed', String(muted));
    noBlinkButton.setAttribute('aria-pressed', String(noBlink));
  }

  // --- the calls of the game (page_calls.js) ---
  const page = {
    draw(rgba, widthPx, heightPx, borderRgb) {
      if (canvas.width !== widthPx || canvas.height !== heightPx) {
        canvas.width = widthPx;
        canvas.height = heightPx;
      }
      draw2d.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), widthPx, heightPx), 0, 0);
      screenBox.style.backgroundColor = hexColour(borderRgb);
      TextMirror.changed();
      frames++;
      document.body.dataset.frames = String(frames);
      if (frames === 1) {
        performance.mark('first-frame');
        if (state === 'loading') {
          setState('start');
          startOverlay.textContent = 'Press a key or click to start';
        }
      }
      if (keyAt !== null) {
        // From the key to the canvas, and to the display frame that shows it.
        const start = keyAt;
        performance.measure('key-to-canvas', { start, end: performance.now() });
        requestAnimationFrame(() => performance.measure('key-to-frame', { start, end: performance.now() }));
        keyAt = null;
      }
    },
    wait(milliseconds, wakeUp) {
      const begin = () => {
        pending = { timer: setTimeout(wake, milliseconds), wakeUp };
        if (wakeAsked) {
          wakeAsked = false;
          wake();
        }
      };
      const saving = servedGame ? null : BankStore.saveIfChanged();
      if (saving) saving.then(begin); else begin();
    },
    audioTime() {
      return audio ? audio.context.currentTime : 0;
    },
    audioRate() {
      return audio && audio.allowed ? audio.context.sampleRate : 0;
    },
    audioLeadSeconds() {
      return document.hidden ? hiddenLeadSeconds : visibleLeadSeconds;
    },
    audioPlay(samples, whenSeconds) {
      const { context, gain } = audio;
      const buffer = context.createBuffer(1, samples.length, context.sampleRate);
      const channel = buffer.getChannelData(0);
      for (let i = 0; i < samples.length; i++) channel[i] = samples[i] / 32768;
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(gain);
      source.start(Math.max(whenSeconds, context.currentTime));
      if (context.state === 'suspended') context.resume().catch(() => {});
      audio.endsAt = Math.max(audio.endsAt, whenSeconds + buffer.duration);
      restAudioWhenQuiet();
    },
    runEnded(status) {
      setState('ended');
      playAgain.hidden = false;
      if (status !== 0) {
        showNotice('unplayable', 'The game stopped on this bank: Reset bank… puts the sample bank back, or load a bank of your own.');
      }
      if (findings.hidden) playAgain.focus();
      else focusBeforePanel = playAgain;
      TextMirror.say(status === 0 ? 'The game is over. Play again starts a new one.' :
        'The game stopped on this bank. Play again, or Reset bank puts the sample bank back.');
    },
  };

  // --- starting: the first key or click, which also allows the sound ---
  function startSound() {
    try {
      const context = new AudioContext({ latencyHint: 'interactive' });
      const gain = context.createGain();
      gain.gain.value = muted ? 0 : 1;
      gain.connect(context.destination);
      audio = { context, gain, allowed: false, endsAt: 0, restTimer: 0 };
      context.resume().then(() => {
        audio.allowed = true;
        restAudioWhenQuiet();
        wake();
      }, () => {});
    } catch {
      audio = null;  // no sound on this machine; the game plays silently
    }
  }

  // A running audio device costs a little CPU all the time: it is suspended
  // a second after the last sound, and resumed by the next one.
  function restAudioWhenQuiet() {
    clearTimeout(audio.restTimer);
    const { context } = audio;
    const quietInMs = Math.max(0, audio.endsAt - context.currentTime) * 1000 + 1000;
    audio.restTimer = setTimeout(() => {
      if (context.currentTime >= audio.endsAt && context.state === 'running') context.suspend().catch(() => {});
    }, quietInMs);
  }

  function start() {
    if (state !== 'start') return;
    startSound();
    setState('playing');
    wake();
  }

  // --- touch: the device's own keyboard, and the strip of keys it lacks ---
  // A tap on the picture focuses the hidden text field from the tap itself
  // (its click), which opens the device's keyboard; what is typed there
  // reaches the game as the window's keys do.
  let usesTouch = matchMedia('(any-pointer: coarse)').matches && !matchMedia('(any-pointer: fine)').matches;
  function touched() {
    if (usesTouch) return;
    usesTouch = true;
    document.body.classList.add('touch');
  }
  if (usesTouch) document.body.classList.add('touch');

  picture.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch' || event.pointerType === 'pen') touched();
  });
  picture.addEventListener('click', () => {
    if (state === 'start') start();
    if (usesTouch) typeIn.focus({ preventScroll: true });
  });

  // A key of the game by its name, as a key press of the window would give it.
  function sendKey(key, code = '', modifiers = 0) {
    if (state === 'start') {
      start();
      return;
    }
    if (!game || state !== 'playing') return;
    if (!keyBuffer) keyBuffer = game._malloc(128);
    game.stringToUTF8(key, keyBuffer, 64);
    game.stringToUTF8(code, keyBuffer + 64, 64);
    if (game._page_key_down(keyBuffer, keyBuffer + 64, modifiers) === 1) {
      TextMirror.typed(key);
      wake();
    }
  }

  // What the device's keyboard typed: each character a key, a line end Enter.
  function typedText(text) {
    for (const character of text) {
      if (character === '\n' || character === '\r') sendKey('Enter', 'Enter');
      else sendKey(character);
    }
  }
  typeIn.addEventListener('beforeinput', (event) => {
    const kinds = { deleteContentBackward: ['Backspace', 'Backspace'], insertLineBreak: ['Enter', 'Enter'], insertParagraph: ['Enter', 'Enter'] };
    const named = kinds[event.inputType];
    if (named) {
      event.preventDefault();
      sendKey(...named);
    }
  });
  typeIn.addEventListener('input', (event) => {
    if (event.isComposing) return;
    typedText(typeIn.value);
    typeIn.value = '';
  });
  typeIn.addEventListener('compositionend', () => {
    typedText(typeIn.value);
    typeIn.value = '';
  });

  // The strip's buttons keep the focus where it is (the device's keyboard
  // stays open) and give their key.
  strip.addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) event.preventDefault();
  });
  strip.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button) return;
    const fromPointer = event.detail > 0;
    sendKey(button.dataset.key, button.dataset.code);
    if (fromPointer) focusGame();
  });

  // --- keys ---
  let keyBuffer = 0;   // two strings for the game: the key and its code
  const modifierBits = (event) =>
    (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);

  // Full screen holds the whole page: the picture, the bar, the findings
  // and "Play again".
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen().catch(() => {});
  }

  function setMuted(value) {
    muted = value;
    keepSetting('muted', muted);
    if (audio) audio.gain.gain.setTargetAtTime(muted ? 0 : 1, audio.context.currentTime, 0.005);
    updateTitle();
  }

  function setNoBlink(value) {
    noBlink = value;
    keepSetting('noBlink', noBlink);
    if (game) game._page_set_no_blink(noBlink ? 1 : 0);
    updateTitle();
    wake();
  }

  window.addEventListener('keydown', (event) => {
    if (resetDialog.open || csvDialog.open || event.target === loadInput) return;
    if (state === 'loading') return;
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
    // F6 moves between the game and the page's bar; the page's own controls
    // take every other key while they have the focus.
    if (event.key === 'F6' && plain) {
      event.preventDefault();
      if (gameHasFocus()) focusBar(); else focusGame();
      return;
    }
    if (!gameHasFocus()) {
      if (event.key === 'Escape' && plain) {
        event.preventDefault();
        if (findings.contains(document.activeElement)) closeFindings();
        else if (!help.hidden && (help.contains(document.activeElement) || document.activeElement === helpButton)) showHelp(false);
        else focusGame();
      }
      return;
    }
    if (state === 'start') {
      if (['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock'].includes(event.key)) return;
      event.preventDefault();
      start();
      return;
    }
    if (!game) return;
    if (state === 'ended' && !event.altKey) return;  // the page's own keys ("Play again")
    if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'v') return;  // the paste below
    if (!keyBuffer) keyBuffer = game._malloc(128);
    game.stringToUTF8(event.key, keyBuffer, 64);
    game.stringToUTF8(event.code, keyBuffer + 64, 64);
    const action = game._page_key_down(keyBuffer, keyBuffer + 64, modifierBits(event));
    if (action === 0) return;
    event.preventDefault();
    if (action === 1) {
      if (keyAt === null) keyAt = event.timeStamp;
      TextMirror.typed(event.key);
      wake();
    } else if (!event.repeat) {
      if (action === 2) toggleFullscreen();
      if (action === 3) setMuted(!muted);
    }
  }, true);

  // A paste hands all of its text to the game, in order, however long.
  window.addEventListener('paste', (event) => {
    if (!game || state !== 'playing' || resetDialog.open || event.target === loadInput) return;
    const text = event.clipboardData ? event.clipboardData.getData('text') : '';
    if (!text) return;
    event.preventDefault();
    const size = text.length * 3 + 1;
    const buffer = game._malloc(size);
    game.stringToUTF8(text, buffer, size);
    game._page_paste(buffer);
    game._free(buffer);
    wake();
  });

  // --- the bar ---
  // A button clicked with the mouse gives the keys back to the game (a tap
  // leaves the device's keyboard closed until the picture is tapped); one
  // pressed from the keyboard keeps the focus.
  function blurAfter(handler) {
    return (event) => {
      if (event.detail > 0) event.currentTarget.blur();
      handler(event);
    };
  }

  function showHelp(shown) {
    help.hidden = !shown;
    helpButton.setAttribute('aria-expanded', String(shown));
    if (!shown && help.contains(document.activeElement)) helpButton.focus();
  }

  function newRun() {
    playAgain.hidden = true;
    if (state === 'ended') setState('playing');
    if (game) game._page_new_run();
    wake();
  }

  playAgain.addEventListener('click', (event) => {
    findings.hidden = true;
    showNotice('unplayable', null);
    event.currentTarget.blur();
    newRun();
    focusGame();
  });
  helpButton.addEventListener('click', () => showHelp(help.hidden));
  $('fullscreen').addEventListener('click', blurAfter(toggleFullscreen));
  muteButton.addEventListener('click', blurAfter(() => setMuted(!muted)));
  noBlinkButton.addEventListener('click', blurAfter(() => setNoBlink(!noBlink)));
  $('findings-close').addEventListener('click', closeFindings);
  noticeReset.addEventListener('click', () => { if (game) resetDialog.showModal(); });

  function saveFile(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  $('download').addEventListener('click', blurAfter(async () => {
    if (!game) return;
    let blob;
    try {
      blob = await Zip.create(BankStore.files());
    } catch (error) {
      showFindings('The bank could not be downloaded', String(error.message || error));
      return;
    }
    saveFile(blob, 'quizzardly-bank.zip');
  }));

  // The questions as CSV, as the command line's --export writes them.
  $('download-csv').addEventListener('click', blurAfter(() => {
    if (!game) return;
    const text = game.UTF8ToString(game._page_export_csv(stringInMemory('/bank')));
    if (text.startsWith('!\n')) {
      showFindings('The questions could not be written as CSV', text.slice(2));
      return;
    }
    saveFile(new Blob([text], { type: 'text/csv' }), 'quizzardly-questions.csv');
  }));

  $('reset').addEventListener('click', blurAfter(() => {
    if (game) resetDialog.showModal();
  }));
  resetDialog.addEventListener('close', async () => {
    if (resetDialog.returnValue !== 'reset') return;
    await BankStore.replace(BankStore.sampleFiles());
    showNotice('unplayable', null);
    showFindings('The sample bank is back', 'The sample question bank has been put back, and a new game starts.');
    newRun();
  });

  $('load').addEventListener('click', blurAfter(() => {
    if (game) loadInput.click();
  }));
  loadInput.addEventListener('change', async () => {
    const chosen = [...loadInput.files];
    loadInput.value = '';
    if (chosen.length === 0) return;
    try {
      if (chosen.length === 1 && chosen[0].name.toLowerCase().endsWith('.csv')) await loadCsv(chosen[0]);
      else await loadBank(chosen);
    } catch (error) {
      showFindings('The bank was not loaded', `${error.message || error}. Nothing stored was changed.`);
    }
  });

  // Why a file name cannot be in a bank, or null.
  function nameProblem(name) {
    if (name === '') return 'a file without a name';
    if (/[/\\]/.test(name) || name === '.' || name === '..') return `the path-like name "${name}"`;
    if (/[\u0000-\u001f]/.test(name)) return 'a name with control characters';
    if (name.startsWith('.')) return `the hidden file "${name}"`;
    if (name.length > 255) return 'a name over 255 characters';
    return null;
  }

  async function filesOfChoice(chosen) {
    const size = chosen.reduce((sum, file) => sum + file.size, 0);
    if (size > maxBankBytes) throw new Error(`the files come to ${(size / 1048576).toFixed(1)} MB, and a bank may have at most 10 MB`);
    const read = await Promise.all(chosen.map(async (file) => ({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) })));
    if (read.length === 1 && (read[0].name.toLowerCase().endsWith('.zip') || Zip.isZip(read[0].bytes))) {
      try {
        return await Zip.read(read[0].bytes, maxBankBytes);
      } catch (error) {
        if (error instanceof Zip.ZipError) throw new Error(`${read[0].name} cannot be read: ${error.message}`);
        throw error;
      }
    }
    return read;
  }

  // Loads a bank of the player's own: checked whole by the game's checker in
  // a folder of its own, and only then put in place of the stored bank.
  async function loadBank(chosen) {
    let files;
    try {
      files = await filesOfChoice(chosen);
      const names = new Set();
      for (const file of files) {
        const problem = nameProblem(file.name);
        if (problem) throw new Error(`it holds ${problem}: a bank is a set of plain files, with no folders`);
        if (names.has(file.name.toLowerCase())) throw new Error(`it holds "${file.name}" twice`);
        names.add(file.name.toLowerCase());
      }
      if (files.length === 0) throw new Error('it holds no files');
    } catch (error) {
      showFindings('The bank was not loaded', `${error.message}. Nothing stored was changed.`);
      return;
    }
    await checkAndStore(files, '', `The bank was loaded (${files.length} files)`);
  }

  const staging = '/incoming';
  // The staging folder, emptied, holding these files.
  function stage(files) {
    const { FS } = game;
    try {
      for (const name of FS.readdir(staging)) if (name !== '.' && name !== '..') FS.unlink(`${staging}/${name}`);
    } catch {
      FS.mkdir(staging);
    }
    for (const file of files) FS.writeFile(`${staging}/${file.name}`, file.bytes);
  }
  function stagedFiles() {
    const { FS } = game;
    return FS.readdir(staging).filter((name) => name !== '.' && name !== '..' && !name.startsWith('.'))
      .sort().map((name) => ({ name, bytes: FS.readFile(`${staging}/${name}`) }));
  }

  // The files checked whole by the game's checker in the staging folder,
  // and stored in place of the bank only when it finds no error.
  // before: findings that go first (the import's).
  async function checkAndStore(files, before, loaded) {
    stage(files);
    const report = game.UTF8ToString(game._page_check_bank(stringInMemory(staging))).split('\n');
    stage([]);
    const [errors, warnings] = report.shift().split(' ').map(Number);
    const text = `${before}${report.join('\n')}`.trim();
    if (errors > 0) {
      showFindings(`The bank was not loaded: the checker found ${errors} error${errors === 1 ? '' : 's'}`,
        `${text}\n\nNothing stored was changed.`);
      return;
    }
    await BankStore.replace(files);
    showNotice('unplayable', null);
    showFindings(`${loaded}${warnings ? `, with ${warnings} warning${warnings === 1 ? '' : 's'}` : ''}`,
      `${text}\n\nA new game starts on it.`);
    newRun();
  }

  // An author's CSV of questions, added to the stored bank or made the
  // bank (its settings and scores kept, its categories replaced): the rows
  // are imported by the game's own import in the staging folder, all or
  // nothing, and the result is checked before anything is stored.
  async function loadCsv(file) {
    if (file.size > maxBankBytes) {
      showFindings('The questions were not loaded', `${file.name} has ${(file.size / 1048576).toFixed(1)} MB, and a bank may have at most 10 MB. Nothing stored was changed.`);
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    $('csv-question').textContent = `Add the questions of ${file.name} to the bank, or make them the bank (the settings and high scores stay)?`;
    csvDialog.returnValue = 'cancel';
    csvDialog.showModal();
    const choice = await new Promise((done) => csvDialog.addEventListener('close', () => done(csvDialog.returnValue), { once: true }));
    if (choice !== 'add' && choice !== 'replace') return;
    const csvPath = '/incoming.csv';
    game.FS.writeFile(csvPath, bytes);
    stage(BankStore.files());
    const report = game.UTF8ToString(game._page_import_csv(stringInMemory(staging, 0), stringInMemory(csvPath, 1), stringInMemory(file.name, 2), choice === 'replace' ? 1 : 0)).split('\n');
    game.FS.unlink(csvPath);
    const errors = Number(report.shift());
    const text = report.join('\n').trim();
    if (errors > 0) {
      stage([]);
      showFindings(`The questions were not loaded: ${errors} error${errors === 1 ? '' : 's'} in ${file.name}`,
        `${text}\n\n${file.name}: nothing imported; mend the rows above and load it again. Nothing stored was changed.`);
      return;
    }
    await checkAndStore(stagedFiles(), `${text}\n`, choice === 'add' ? `The questions of ${file.name} were added` : `The questions of ${file.name} are the bank`);
  }

  // A text in the game's memory, in one of three places (for a call with
  // up to three texts); valid until the next text put in that place.
  let stringBuffer = 0;
  function stringInMemory(text, place = 0) {
    if (!stringBuffer) stringBuffer = game._malloc(3 * 1024);
    game.stringToUTF8(text, stringBuffer + place * 1024, 1024);
    return stringBuffer + place * 1024;
  }

  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) wake();
  });
  document.addEventListener('fullscreenchange', () => wake());
  window.addEventListener('resize', () => wake());

  updateTitle();

  // --- the game's module ---
  // Its code and the sample bank come gzipped in quizzardly_files.js, a
  // script like the page's own: no fetch, so the page plays opened from a
  // file as well as from a server.
  function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  const gunzipped = (base64) => new Blob([bytesOf(base64)]).stream().pipeThrough(new DecompressionStream('gzip'));

  // Why the game could not start, in one sentence for the player (and the
  // site's host).
  function loadProblem(error) {
    const message = String((error && error.message) || error);
    if (/Content.Security.Policy|unsafe-eval|wasm-eval/i.test(message) || blockedByPolicy) {
      return 'The game could not start: this site\'s Content-Security-Policy must allow WebAssembly, with \'wasm-unsafe-eval\' in script-src.';
    }
    if (typeof DecompressionStream === 'undefined' || typeof WebAssembly === 'undefined') {
      return 'The game could not start: this browser is too old for it (it needs WebAssembly and DecompressionStream).';
    }
    return `The game could not start: ${message}.`;
  }
  let blockedByPolicy = false;
  document.addEventListener('securitypolicyviolation', () => { blockedByPolicy = true; });

  function failedToLoad(error) {
    setState('failed');
    startOverlay.textContent = loadProblem(error);
  }

  // The view of a game served from another machine (served.js).
  const servedGame = self.ServedGame && ServedGame.served();

  async function loadGame() {
    if (!self.QuizzardlyFiles) throw new Error('quizzardly_files.js is missing from the site');
    // The code is compiled as it is unpacked, while the sample bank is
    // unpacked and the stored bank read.
    const compiling = WebAssembly.compileStreaming(new Response(gunzipped(QuizzardlyFiles.wasm), { headers: { 'Content-Type': 'application/wasm' } }));
    compiling.catch(() => {});
    if (!servedGame) BankStore.prepare();
    const data = await new Response(gunzipped(QuizzardlyFiles.data)).arrayBuffer();
    performance.mark('game-unpacked');
    window.Module = {
      page,
      noInitialRun: true,
      locateFile: (path) => path,
      getPreloadedPackage: () => data,
      instantiateWasm(imports, receive) {
        compiling.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => {
          performance.mark('game-compiled');
          receive(instance);
        }).catch(failedToLoad);
        return {};
      },
      onRuntimeInitialized() {
        const { FS } = window.Module;
        if (servedGame) {
          game = window.Module;
          TextMirror.attach($('spoken'), $('screen-rows'), () => game.UTF8ToString(game._page_screen_text()));
          ServedGame.connect(game, { wake, showNotice });
          game.callMain(['--served']);
          if (noBlink) game._page_set_no_blink(1);
          return;
        }
        BankStore.open(FS, (kept) => {
          showNotice('storage', kept ? null : 'This browser does not keep the bank here (storage is full or refused): the game plays on, but scores and changes will not be kept.');
        }).then((kept) => {
          if (!kept) showNotice('storage', 'This browser does not keep files here (storage is refused, as in private browsing): the game plays, but scores and changes will not be kept.');
          FS.chdir('/bank');
          game = window.Module;
          TextMirror.attach($('spoken'), $('screen-rows'), () => game.UTF8ToString(game._page_screen_text()));
          game.callMain([]);
          // main has made the host and waits for the first time.
          if (noBlink) game._page_set_no_blink(1);
        });
      },
      onAbort(what) {
        if (state === 'loading') failedToLoad(what);
        else showNotice('abort', `The game stopped: ${what}. Reload the page to play again.`);
      },
      // The game writes nothing to the console; what the runtime would
      // write there goes to the page's notice.
      print: () => {},
      printErr: () => {},
    };
    const script = document.createElement('script');
    script.src = 'quizzardly.js';
    script.onerror = () => failedToLoad(new Error('quizzardly.js could not be loaded'));
    document.body.append(script);
  }
  loadGame().catch(failedToLoad);

  // Served from a web site, the page can be installed and is kept for
  // playing offline; opened from a file it needs neither (and the browser
  // refuses a manifest read from a file).
  if (/^https?:$/.test(location.protocol) && !servedGame) {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('service_worker.js').catch(() => {});
  }
})();
