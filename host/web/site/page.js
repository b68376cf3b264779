// The page around the game: the canvas, the start, keys, sound, the bar and
// the bank. The game (quizzardly.js and .wasm) calls the page through
// Module.page (page_calls.js); the page calls the game's page_* functions.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  const screenBox = $('screen');
  const stage = $('stage');
  const startOverlay = $('start');
  const keyboardNeeded = $('keyboard-needed');
  const notice = $('notice');
  const playAgain = $('play-again');
  const muteButton = $('mute');
  const noBlinkButton = $('no-blink');
  const loadInput = $('load-files');
  const resetDialog = $('reset-dialog');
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
    notice.textContent = [...notices.values()].join(' ');
    notice.hidden = notices.size === 0;
  }

  function showFindings(title, text) {
    $('findings-title').textContent = title;
    $('findings-text').textContent = text;
    findings.hidden = false;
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
      const saving = BankStore.saveIfChanged();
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
    runEnded() {
      setState('ended');
      playAgain.hidden = false;
      playAgain.focus();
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

  const touchOnly = matchMedia('(pointer: coarse)').matches && !matchMedia('(any-pointer: fine)').matches;

  stage.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch' || touchOnly) keyboardNeeded.hidden = false;
    if (state === 'start') {
      event.preventDefault();
      start();
    }
  });
  keyboardNeeded.addEventListener('click', () => { keyboardNeeded.hidden = true; });

  // --- keys ---
  let keyBuffer = 0;   // two strings for the game: the key and its code
  const modifierBits = (event) =>
    (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else stage.requestFullscreen().catch(() => {});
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
    if (resetDialog.open || event.target === loadInput) return;
    keyboardNeeded.hidden = true;
    if (state === 'loading') return;
    if (state === 'start') {
      if (['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock'].includes(event.key)) return;
      event.preventDefault();
      start();
      return;
    }
    if (!game) return;
    if (state === 'ended' && !event.altKey) return;  // the page's own keys ("Play again")
    if (!keyBuffer) keyBuffer = game._malloc(128);
    game.stringToUTF8(event.key, keyBuffer, 64);
    game.stringToUTF8(event.code, keyBuffer + 64, 64);
    const action = game._page_key_down(keyBuffer, keyBuffer + 64, modifierBits(event));
    if (action === 0) return;
    event.preventDefault();
    if (action === 1) {
      if (keyAt === null) keyAt = event.timeStamp;
      wake();
    } else if (!event.repeat) {
      if (action === 2) toggleFullscreen();
      if (action === 3) setMuted(!muted);
    }
  }, true);

  // --- the bar ---
  function blurAfter(handler) {
    return (event) => {
      event.currentTarget.blur();
      handler(event);
    };
  }

  function newRun() {
    playAgain.hidden = true;
    if (state === 'ended') setState('playing');
    if (game) game._page_new_run();
    wake();
  }

  playAgain.addEventListener('click', blurAfter(() => {
    findings.hidden = true;
    newRun();
  }));
  $('fullscreen').addEventListener('click', blurAfter(toggleFullscreen));
  muteButton.addEventListener('click', blurAfter(() => setMuted(!muted)));
  noBlinkButton.addEventListener('click', blurAfter(() => setNoBlink(!noBlink)));
  $('findings-close').addEventListener('click', () => { findings.hidden = true; });

  $('download').addEventListener('click', blurAfter(async () => {
    if (!game) return;
    let blob;
    try {
      blob = await Zip.create(BankStore.files());
    } catch (error) {
      showFindings('The bank could not be downloaded', String(error.message || error));
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'quizzardly-bank.zip';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }));

  $('reset').addEventListener('click', blurAfter(() => {
    if (game) resetDialog.showModal();
  }));
  resetDialog.addEventListener('close', async () => {
    if (resetDialog.returnValue !== 'reset') return;
    await BankStore.replace(BankStore.sampleFiles());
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
      await loadBank(chosen);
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
    const { FS } = game;
    const staging = '/incoming';
    try {
      for (const name of FS.readdir(staging)) if (name !== '.' && name !== '..') FS.unlink(`${staging}/${name}`);
    } catch {
      FS.mkdir(staging);
    }
    for (const file of files) FS.writeFile(`${staging}/${file.name}`, file.bytes);
    const report = game.UTF8ToString(game._page_check_bank(stringInMemory(staging))).split('\n');
    for (const file of files) FS.unlink(`${staging}/${file.name}`);
    const [errors, warnings] = report.shift().split(' ').map(Number);
    const text = report.join('\n').trim();
    if (errors > 0) {
      showFindings(`The bank was not loaded: the checker found ${errors} error${errors === 1 ? '' : 's'}`,
        `${text}\n\nNothing stored was changed.`);
      return;
    }
    await BankStore.replace(files);
    showFindings(`The bank was loaded (${files.length} files)${warnings ? `, with ${warnings} warning${warnings === 1 ? '' : 's'}` : ''}`,
      `${text}\n\nA new game starts on it.`);
    newRun();
  }

  let stringBuffer = 0;
  function stringInMemory(text) {
    if (!stringBuffer) stringBuffer = game._malloc(256);
    game.stringToUTF8(text, stringBuffer, 256);
    return stringBuffer;
  }

  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) wake();
  });
  document.addEventListener('fullscreenchange', () => wake());
  window.addEventListener('resize', () => wake());

  updateTitle();

  // --- the game's module ---
  window.Module = {
    page,
    noInitialRun: true,
    locateFile: (path) => path,
    instantiateWasm(imports, receive) {
      const wasm = fetch('quizzardly.wasm', { credentials: 'same-origin' });
      const compiled = wasm.then((response) => {
        if (!response.ok) throw new Error(`quizzardly.wasm: ${response.status}`);
        // Streamed where the server names the type, else read whole: any
        // static server will do.
        if ((response.headers.get('Content-Type') || '').startsWith('application/wasm')) {
          return WebAssembly.instantiateStreaming(response, imports);
        }
        return response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
      });
      compiled.then((result) => receive(result.instance), (error) => {
        showNotice('load', `The game could not be loaded: ${error.message}`);
      });
      return {};
    },
    onRuntimeInitialized() {
      const { FS } = window.Module;
      BankStore.open(FS, (kept) => {
        showNotice('storage', kept ? null : 'This browser does not keep the bank here (storage is full or refused): the game plays on, but scores and changes will not be kept.');
      }).then((kept) => {
        if (!kept) showNotice('storage', 'This browser does not keep files here (storage is refused, as in private browsing): the game plays, but scores and changes will not be kept.');
        FS.chdir('/bank');
        game = window.Module;
        game.callMain([]);
        // main has made the host and waits for the first time.
        if (noBlink) game._page_set_no_blink(1);
      });
    },
    onAbort(what) {
      showNotice('abort', `The game stopped: ${what}. Reload the page to play again.`);
    },
  };
})();
