// The page as the view of a game served from another machine (quizzardly
// --serve), which marks the page it serves. The game's screens and sounds
// come over a WebSocket and go to the game's code, which shows and plays
// them as the web build does its own; the keys typed here go back. The page
// says how many browsers are connected, and when the link is lost it says so
// and tries again; once back, it shows the screen as it is then.
'use strict';

self.ServedGame = (() => {
  const presenceTag = 0x50;  // 'P'
  const longestRetryMs = 8000;
  // The page's own bank: the served game plays on the bank of its machine.
  const bankControls = ['download', 'download-csv', 'load', 'reset'];

  function served() {
    return document.querySelector('meta[name="quizzardly-served"]') !== null;
  }

  function connect(game, { wake, showNotice }) {
    const address = new URL('socket', location.href);
    address.protocol = location.protocol === 'https:' ? 'wss:' : 'ws:';
    address.hash = '';
    address.search = '';
    for (const id of bankControls) document.getElementById(id).hidden = true;
    let socket = null;
    let retryMs = 250;
    let memory = 0;
    let memorySize = 0;
    const status = (value, text) => {
      document.body.dataset.served = value;
      showNotice('served', text);
    };

    game.servedLink = {
      send(bytes) {
        if (socket && socket.readyState === WebSocket.OPEN) socket.send(bytes);
      },
    };

    function take(bytes) {
      if (bytes[0] === presenceTag && bytes.length === 3) {
        document.body.dataset.browsers = String(bytes[1]);
        const others = bytes[1] - 1;
        status('connected', `Connected to the game as browser ${bytes[2]}; ` +
          (others === 0 ? 'no other browser is connected.' : `${others} other browser${others === 1 ? ' is' : 's are'} connected.`));
        return;
      }
      if (memorySize < bytes.length) {
        if (memory) game._free(memory);
        memorySize = bytes.length;
        memory = game._malloc(memorySize);
      }
      game.HEAPU8.set(bytes, memory);
      game._page_served_message(memory, bytes.length);
      wake();
    }

    function open() {
      socket = new WebSocket(address);
      socket.binaryType = 'arraybuffer';
      socket.onopen = () => { retryMs = 250; };
      socket.onmessage = (event) => {
        if (event.data instanceof ArrayBuffer) take(new Uint8Array(event.data));
      };
      socket.onclose = (event) => {
        socket = null;
        delete document.body.dataset.browsers;
        if (event.code === 1001) {
          status('ended', 'The game has ended on the machine that served it.');
          return;
        }
        status('lost', 'The link to the game is lost; trying again…');
        setTimeout(open, retryMs);
        retryMs = Math.min(2 * retryMs, longestRetryMs);
      };
    }
    status('connecting', 'Connecting to the game…');
    open();
  }

  return { served, connect };
})();
