// The page side of the browser build: the saved game's folder on IndexedDB, sound after the
// first touch, and the back button.
(function () {
  var SAVE = '/save';

  // The saved game lives in /save, an IndexedDB-backed folder: it is read in before the
  // game starts, and written back after every frame that set a value (tsFlushSave).
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(SAVE);
    FS.mount(IDBFS, {}, SAVE);
    addRunDependency('tattoo-studio-save');
    FS.syncfs(true, function (err) {
      // An unreadable store is left alone; the game starts fresh on an empty folder.
      if (err) console.warn('tattoo-studio: the saved game could not be read (' + err + '); starting fresh');
      removeRunDependency('tattoo-studio-save');
    });
  });

  var flushing = false, again = false;
  Module.tsFlushSave = function () {
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function (err) {
      flushing = false;
      if (err) console.warn('tattoo-studio: the saved game could not be written (' + err + ')');
      if (again) { again = false; Module.tsFlushSave(); }
    });
  };
  // Leaving the page is the last chance to write.
  addEventListener('pagehide', function () { if (typeof FS !== 'undefined') Module.tsFlushSave(); });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && typeof FS !== 'undefined') Module.tsFlushSave();
  });

  // Browsers start sound only after a gesture: resume the audio context on the first one.
  function resumeAudio() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    addEventListener(type, resumeAudio, { capture: true, passive: true });
  });

  // The browser's back (a history step) is the phone's back button, like Escape.
  addEventListener('load', function () {
    history.pushState({ tattooStudio: true }, '');
    addEventListener('popstate', function () {
      if (Module.calledRun) Module.ccall('ts_back', null, [], []);
      history.pushState({ tattooStudio: true }, '');
    });
  });

  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () { if (Module.setStatus) Module.setStatus(''); });
})();
