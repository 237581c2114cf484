// screenshot: plays a script of steps on the app's real root, headlessly on the virtual clock,
// and saves what the stage shows as PNG files. It draws with the app's renderer on SDL's
// offscreen video driver and the software renderer, so it needs no display.
//
//   screenshot [--size WxH] [--out DIR] [--root app|test|none] [--script FILE] [STEP]...
//
// Steps (one an argument, or one a line in the script file; '#' starts a comment):
//   wait MS           advance the clock
//   frames N          advance N frame ticks
//   click PATH        click the object at a dotted name path, at its on-screen position
//   press PATH | release PATH | hover PATH
//   drag PATH PATH    press on the first, move onto the second, release there
//   tap X Y           click at a stage point
//   load GameN        load a module into a loader of the tool's own, on top of the root
//   goto FRAME        stop the loaded module's root at a frame label or number
//   goto PATH FRAME   stop the clip at PATH at a frame label or number
//   set NAME [VALUE]  set a member of the loaded game's flag store: a flag (VALUE 1 or 0, 1 if
//                     left out) or a counter; the next scene entered draws from it
//   leave | deactivate | activate
//   flag NAME         set a progress flag of the loaded game ("all": every one)
//   info PATH         print the object's stage box, visibility, alpha, filters and frame
//   shot NAME.png     save the stage as it is now
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/app.h"
#include "frontend/renderer.h"
#include "engine/game_timeline.h"
#include "harness/harness.h"

namespace {

using lw::test::Harness;

struct Options {
  int width = 1280, height = 768;
  std::string outDir;
  std::string root = "app";
  std::vector<std::string> steps;
};

const char* const kSteps =
    "steps (one an argument, or one a line of the script file; '#' starts a comment):\n"
    "  wait MS            advance the clock\n"
    "  frames N           advance N frame ticks\n"
    "  click PATH         click an object by dotted name path, at its on-screen position\n"
    "  press PATH | release PATH | hover PATH\n"
    "  drag PATH PATH     press on the first, move onto the second, release there\n"
    "  tap X Y            click at a stage point\n"
    "  load GameN         load a module into a loader of the tool's own\n"
    "  goto FRAME         stop the loaded module's root at a frame label or number\n"
    "  goto PATH FRAME    stop the clip at PATH at a frame label or number\n"
    "  set NAME [VALUE]   set a flag (1 or 0) or a counter of the loaded game's flag store\n"
    "  leave | deactivate | activate\n"
    "  flag NAME          set a progress flag of the loaded game (then goto a scene to see it);\n"
    "  flag all           every flag of the game: each scene as it stands solved\n"
    "  info PATH          print an object's box, visibility, alpha, filters and frame\n"
    "  shot NAME.png      save the stage as it is now (into --out, default "
    "build/<preset>/screenshots)\n";

[[noreturn]] void usage(const std::string& why) {
  std::fprintf(stderr,
               "screenshot: %s\n"
               "usage: screenshot [--size WxH] [--out DIR] [--root app|test|none] "
               "[--script FILE] [STEP]...\n",
               why.c_str());
  std::exit(2);
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

void readScript(const std::string& path, std::vector<std::string>& steps) {
  std::ifstream in(path);
  if (!in) usage("cannot read the script " + path);
  for (std::string line; std::getline(in, line);) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    if (!words(line).empty()) steps.push_back(line);
  }
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help") {
      std::printf(
          "usage: screenshot [--size WxH] [--out DIR] [--root app|test|none] [--script FILE] "
          "[STEP]...\n%s",
          kSteps);
      std::exit(0);
    } else if (a == "--size") {
      std::string v = value();
      if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 16 ||
          o.height < 16 || o.width > 8192 || o.height > 8192)
        usage("a size is WIDTHxHEIGHT, 16 to 8192 each: " + v);
    } else if (a == "--out") {
      o.outDir = value();
    } else if (a == "--root") {
      o.root = value();
      if (o.root != "app" && o.root != "test" && o.root != "none") usage("unknown root " + o.root);
    } else if (a == "--script") {
      readScript(value(), o.steps);
    } else if (a.rfind("--", 0) == 0) {
      usage("unknown option " + a);
    } else {
      o.steps.push_back(a);
    }
  }
  if (o.outDir.empty()) o.outDir = lw::frontend::programDir() + "../screenshots";
  return o;
}

// A saved file's name: letters, digits, dots, dashes and underscores, ending in .png.
bool safeName(const std::string& n) {
  if (n.size() < 5 || n.size() > 120 || n.compare(n.size() - 4, 4, ".png") != 0 || n[0] == '.')
    return false;
  for (char c : n)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
      return false;
  return true;
}

lw::ModuleLoader* loadedModule(const lw::DisplayObject& from) {
  std::deque<const lw::DisplayObject*> todo{&from};
  while (!todo.empty()) {
    const lw::DisplayObject* o = todo.front();
    todo.pop_front();
    if (auto* l = dynamic_cast<const lw::ModuleLoader*>(o);
        l && l->state() == lw::ModuleLoader::State::Loaded)
      return const_cast<lw::ModuleLoader*>(l);
    if (auto* c = lw::asContainer(o))
      for (const auto& k : c->children()) todo.push_back(k.get());
  }
  return nullptr;
}

void stopAt(lw::Clip& clip, const std::string& frame) {
  char* end = nullptr;
  long n = std::strtol(frame.c_str(), &end, 10);
  if (end && *end == 0 && !frame.empty()) {
    if (n < 1 || n > clip.totalFrames()) throw std::runtime_error("no frame " + frame);
    clip.stopAt(int(n));
  } else {
    if (clip.frameOf(frame) == 0) throw std::runtime_error("no frame labelled " + frame);
    clip.stopAt(frame);
  }
}

double number(const std::string& s) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (!end || *end || !std::isfinite(v)) throw std::runtime_error("not a number: " + s);
  return v;
}

class Shooter {
 public:
  Shooter(const Options& o, SDL_Renderer* sdl)
      : o_(o), sdl_(sdl), renderer_(sdl, {lw::frontend::assetDir()}) {
    lw::test::HarnessOptions ho;
    ho.simulatedAds = LATCHWORK_SIMULATED_ADS != 0;
    h_ = std::make_unique<Harness>(ho);
    if (o.root == "app") h_->attach(lw::frontend::makeAppRoot());
    if (o.root == "test") h_->attach(lw::frontend::makeTestStage());
    // Without the shell nothing asks for the stage to fill the picture; a review wants it to.
    if (o.root == "none") h_->rt().lifecycle().setScaleMode(lw::ScaleMode::ExactFit);
  }

  void run(const std::string& step) {
    auto w = words(step);
    auto need = [&](std::size_t n) {
      if (w.size() != n + 1)
        throw std::runtime_error("takes " + std::to_string(n) + " argument(s)");
    };
    const std::string& verb = w.at(0);
    if (verb == "wait") {
      need(1);
      double ms = number(w[1]);
      if (ms < 0 || ms > 24 * 3600 * 1000.0) throw std::runtime_error("wait 0 to 86400000 ms");
      h_->advance(ms);
    } else if (verb == "frames") {
      need(1);
      double n = number(w[1]);
      if (n < 0 || n > 1e6) throw std::runtime_error("frames 0 to 1000000");
      h_->frames(int(n));
    } else if (verb == "click") {
      need(1);
      h_->click(w[1]);
    } else if (verb == "press") {
      need(1);
      h_->press(w[1]);
    } else if (verb == "release") {
      need(1);
      h_->release(h_->pointOn(h_->get(w[1])));
    } else if (verb == "hover") {
      need(1);
      h_->move(h_->pointOn(h_->get(w[1])));
    } else if (verb == "drag") {
      need(2);
      h_->drag(h_->get(w[1]), h_->get(w[2]));
    } else if (verb == "tap") {
      need(2);
      h_->click(lw::Point{number(w[1]), number(w[2])});
    } else if (verb == "load") {
      need(1);
      h_->loadModule(w[1]);
    } else if (verb == "goto") {
      if (w.size() == 2) {
        lw::ModuleLoader* l = loadedModule(h_->stage());
        if (!l || !l->content()) throw std::runtime_error("no module is loaded");
        stopAt(*l->content(), w[1]);
      } else {
        need(2);
        auto* clip = dynamic_cast<lw::Clip*>(&h_->get(w[1]));
        if (!clip) throw std::runtime_error(w[1] + " is not a clip");
        stopAt(*clip, w[2]);
      }
      h_->frames(1);
    } else if (verb == "flag") {
      // Sets a progress flag of the loaded game, to see a scene as it stands later in a play;
      // "all" sets every flag of the game, as it stands once everything is solved.
      need(1);
      lw::ModuleLoader* l = loadedModule(h_->stage());
      auto* game = l ? dynamic_cast<lw::engine::GameTimeline*>(l->content()) : nullptr;
      if (!game) throw std::runtime_error("no game is loaded");
      if (w[1] == "all") {
        for (const std::string& f : game->config().var.booleans()) game->Var.flag(f) = true;
      } else {
        if (game->Var.typeOf(w[1]) != lw::engine::VarStore::Type::Boolean) throw std::runtime_error("the game has no flag " + w[1]);
        game->Var.flag(w[1]) = true;
      }
    } else if (verb == "set") {
      if (w.size() != 2 && w.size() != 3) throw std::runtime_error("takes 1 or 2 arguments");
      lw::ModuleLoader* l = loadedModule(h_->stage());
      auto* game = l ? dynamic_cast<lw::engine::GameTimeline*>(l->content()) : nullptr;
      if (!game) throw std::runtime_error("no game is loaded");
      if (!game->Var.has(w[1])) throw std::runtime_error("the game's store has no " + w[1]);
      const double v = w.size() == 3 ? number(w[2]) : 1;
      if (game->Var.typeOf(w[1]) == lw::engine::VarStore::Type::Boolean)
        game->Var.flag(w[1]) = v != 0;
      else if (game->Var.typeOf(w[1]) == lw::engine::VarStore::Type::Number)
        game->Var.number(w[1]) = v;
      else
        throw std::runtime_error(w[1] + " is neither a flag nor a counter");
    } else if (verb == "leave") {
      h_->leave();
    } else if (verb == "deactivate") {
      h_->rt().deactivate();
    } else if (verb == "activate") {
      h_->rt().activate();
    } else if (verb == "info") {
      need(1);
      info(h_->get(w[1]));
    } else if (verb == "shot") {
      need(1);
      shot(w[1]);
    } else {
      throw std::runtime_error("unknown step");
    }
  }

 private:
  // One line about an object, for reviewing what a picture shows.
  void info(const lw::DisplayObject& o) {
    lw::Rect b = o.stageBounds();
    std::printf("screenshot: %s: box %.1f,%.1f %.1fx%.1f, %s, alpha %.2f, %zu filter(s)",
                o.name().c_str(), b.x, b.y, b.w, b.h, o.shown() ? "shown" : "not shown", o.alpha(),
                o.filters().size());
    if (auto* c = dynamic_cast<const lw::Clip*>(&o))
      std::printf(", frame %d of %d (%s)", c->currentFrame(), c->totalFrames(),
                  c->currentLabel().c_str());
    std::printf("\n");
  }

  void shot(const std::string& name) {
    if (!safeName(name)) throw std::runtime_error("a name is letters, digits, . - _ and ends .png");
    lw::Stage& s = h_->stage();
    auto view = lw::frontend::StageView::fit(h_->rt().lifecycle().scaleMode(), s.stageWidth(),
                                             s.stageHeight(), o_.width, o_.height);
    renderer_.draw(s, view, true);
    SDL_Surface* img =
        SDL_CreateRGBSurfaceWithFormat(0, o_.width, o_.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!img) throw std::runtime_error(SDL_GetError());
    int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, img->pixels, img->pitch);
    SDL_RenderPresent(sdl_);
    std::string path = o_.outDir + "/" + name;
    if (rc == 0) rc = IMG_SavePNG(img, path.c_str());
    SDL_FreeSurface(img);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    std::printf("screenshot: wrote %s\n", path.c_str());
  }

  const Options& o_;
  SDL_Renderer* sdl_;
  lw::frontend::Renderer renderer_;
  std::unique_ptr<Harness> h_;
};

}  // namespace

int main(int argc, char** argv) {
  Options o = parse(argc, argv);
  if (o.steps.empty()) usage("no steps");
  std::error_code ec;
  std::filesystem::create_directories(o.outDir, ec);
  if (ec) usage("cannot make " + o.outDir + ": " + ec.message());

  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The software renderer draws into the window's surface; SDL need not show it through GL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "screenshot: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* win = SDL_CreateWindow("screenshot", 0, 0, o.width, o.height, SDL_WINDOW_HIDDEN);
  SDL_Renderer* sdl = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!sdl) {
    std::fprintf(stderr, "screenshot: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Init();
  int code = 0;
  {
    Shooter shooter(o, sdl);
    for (std::size_t i = 0; i < o.steps.size(); ++i) {
      try {
        shooter.run(o.steps[i]);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshot: step %zu (%s): %s\n", i + 1, o.steps[i].c_str(),
                     e.what());
        code = 2;
        break;
      }
    }
  }
  TTF_Quit();
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(win);
  SDL_Quit();
  SDL_TLSCleanup();
  return code;
}
