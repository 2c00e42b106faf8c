// Runs inside game.js before the game starts. The save folder /save lives in
// the browser's IndexedDB: read in before main(), written back by
// twPage.storeSaves (after a save landed, and when the page hides).
//
// IndexedDB writes are asynchronous, and a page being closed or reloaded is
// gone before they finish. So a hidden page also leaves a copy of the save
// files in localStorage, which is written at once; the next start takes the
// copy when no IndexedDB write finished after it.
var twUnloadCopy = 'torqueworks-save-copy';

var twPage = (function () {
  var storing = false;
  var again = false;
  var frames = 0;
  var frameTimes = [];
  var page = {
    firstFrameMs: 0,
    storedSaves: 0,
    storeSaves: function () {
      if (storing) {
        again = true;
        return;
      }
      storing = true;
      var copied = localStorage.getItem(twUnloadCopy) !== null;
      FS.syncfs(false, function (error) {
        storing = false;
        if (error) console.error('torqueworks: the save could not be stored: ' + error);
        else page.storedSaves++;
        if (!error && copied) localStorage.removeItem(twUnloadCopy);
        if (again) {
          again = false;
          page.storeSaves();
        }
      });
    },
    frameDrawn: function () {
      var now = performance.now();
      if (frames++ === 0) {
        page.firstFrameMs = now;
        if (Module.onFirstFrame) Module.onFirstFrame();
      }
      frameTimes.push(now);
      if (frameTimes.length > 120) frameTimes.shift();
    },
    frames: function () {
      return frames;
    },
    // Frames per second over the last two seconds or less.
    fps: function () {
      var n = frameTimes.length;
      if (n < 2) return 0;
      return (1000 * (n - 1)) / (frameTimes[n - 1] - frameTimes[0]);
    },
  };
  return page;
})();
Module.twPage = twPage;

var twSaveFiles = ['save.db', 'save.db-wal', 'save.db-journal'];

function twBase64(bytes) {
  var text = '';
  for (var i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}

function twCopySaveToLocalStorage() {
  var files = {};
  twSaveFiles.forEach(function (name) {
    var path = '/save/' + name;
    if (FS.analyzePath(path).exists) files[name] = twBase64(FS.readFile(path));
  });
  try {
    localStorage.setItem(twUnloadCopy, JSON.stringify(files));
  } catch (error) {
    console.error('torqueworks: no room for the save copy: ' + error);
  }
}

// The copy replaces the files IndexedDB gave back; it is the newer save.
function twRestoreLocalCopy() {
  var copy = localStorage.getItem(twUnloadCopy);
  if (copy === null) return false;
  var files = JSON.parse(copy);
  twSaveFiles.forEach(function (name) {
    var path = '/save/' + name;
    if (FS.analyzePath(path).exists) FS.unlink(path);
    if (files[name] !== undefined) {
      FS.writeFile(path, Uint8Array.from(atob(files[name]), function (c) { return c.charCodeAt(0); }));
    }
  });
  return true;
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save folder');
  FS.syncfs(true, function (error) {
    if (error) console.error('torqueworks: the stored save could not be read: ' + error);
    if (twRestoreLocalCopy()) twPage.storeSaves();
    removeRunDependency('save folder');
  });
});

// A hidden page saves (the game is told it pauses) and stores the save.
function twPageHidden() {
  if (!Module.calledRun) return;
  Module._tw_page_visible(0);
  twCopySaveToLocalStorage();
  twPage.storeSaves();
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') twPageHidden();
  else if (Module.calledRun) Module._tw_page_visible(1);
});
window.addEventListener('pagehide', twPageHidden);
