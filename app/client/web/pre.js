// Runs inside game.js before the game starts. The save folder /save lives in
// the browser's IndexedDB: read in before main(), written back by
// twPage.storeSaves (after a save landed, and when the page hides).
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
      FS.syncfs(false, function (error) {
        storing = false;
        if (error) console.error('torqueworks: the save could not be stored: ' + error);
        else page.storedSaves++;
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

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save folder');
  FS.syncfs(true, function (error) {
    if (error) console.error('torqueworks: the stored save could not be read: ' + error);
    removeRunDependency('save folder');
  });
});

function twVisibilityChanged() {
  if (Module.calledRun) Module._tw_page_visible(document.visibilityState === 'visible' ? 1 : 0);
}
document.addEventListener('visibilitychange', twVisibilityChanged);
window.addEventListener('pagehide', function () {
  if (Module.calledRun) Module._tw_page_visible(0);
});
