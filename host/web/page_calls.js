// The page's side of the web host (page_calls.h): each call goes to the
// page object that page.js puts on the Module before the game loads.

mergeInto(LibraryManager.library, {
  page_draw: function (rgba, widthPx, heightPx, borderRgb) {
    Module.page.draw(HEAPU8.slice(rgba, rgba + widthPx * heightPx * 4), widthPx, heightPx, borderRgb >>> 0);
  },
  page_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.wait(milliseconds, wakeUp);
    });
  },
  page_audio_time: function () {
    return Module.page.audioTime();
  },
  page_audio_rate: function () {
    return Module.page.audioRate();
  },
  page_audio_lead_seconds: function () {
    return Module.page.audioLeadSeconds();
  },
  page_audio_play: function (samples, count, whenSeconds) {
    Module.page.audioPlay(HEAP16.slice(samples >> 1, (samples >> 1) + count), whenSeconds);
  },
  page_run_ended: function (status) {
    Module.page.runEnded(status);
  },
});
