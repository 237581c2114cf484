// Helpers of Emscripten's own that SDL's audio calls from its JavaScript, where the linker cannot
// see them: they are pulled in as the dependencies of one function of ours.
mergeInto(LibraryManager.library, {
  latchwork_web_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  latchwork_web_helpers: function () {},
});
