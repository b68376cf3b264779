// What the view of a served game asks of the page (served_view.cpp): each
// call goes to the served game's link that served.js puts on the Module.

mergeInto(LibraryManager.library, {
  page_served_send: function (bytes, count) {
    Module.servedLink.send(HEAPU8.slice(bytes, bytes + count));
  },
});
