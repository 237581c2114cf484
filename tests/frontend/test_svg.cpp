#include <gtest/gtest.h>

#include "frontend/svg.h"

namespace lw::frontend {
namespace {

struct Case {
  const char* what;
  const char* in;
  std::vector<const char*> present;
  std::vector<const char*> absent;
};

TEST(PrepareSvg, SizesTheRootAndMendsGradientFractions) {
  const Case cases[] = {
      {"size replaced, proportions released",
       R"(<svg width="100" height="50" viewBox="0 0 100 50"><rect/></svg>)",
       {R"(width="300")", R"(height="40")", R"(preserveAspectRatio="none")",
        R"(viewBox="0 0 100 50")"},
       {R"(width="100")", R"(height="50")"}},
      {"viewBox derived from the authored size",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="64px" height="32"><g/></svg>)",
       {R"(viewBox="0 0 64 32")"},
       {}},
      {"an authored preserveAspectRatio gives way",
       R"(<svg viewBox="0 0 1 1" preserveAspectRatio="xMidYMid meet"></svg>)",
       {R"(preserveAspectRatio="none")"},
       {"meet"}},
      {"bounding-box fractions become percentages",
       R"(<svg viewBox="0 0 9 9"><defs><linearGradient id="g" x1="0" y1="0.25" x2='1' y2="0">)"
       R"(</linearGradient><radialGradient id="r" cx=".5" cy="0.5" r="0.5" fx="0.3"/></defs></svg>)",
       {R"(x1="0%")", R"(y1="25%")", R"(x2="100%")", R"(cx="50%")", R"(r="50%")", R"(fx="30%")"},
       {R"(x2='1')", R"(r="0.5")"}},
      {"user-space gradients and percentages stay",
       R"(<svg viewBox="0 0 9 9"><linearGradient gradientUnits="userSpaceOnUse" x1="0" x2="200"/>)"
       R"(<linearGradient x1="10%" x2="90%"/></svg>)",
       {R"(x2="200")", R"(x1="10%")", R"(x2="90%")"},
       {R"(x2="20000%")"}},
  };
  for (const Case& c : cases) {
    std::string out = prepareSvg(c.in, 300, 40);
    for (const char* p : c.present)
      EXPECT_NE(out.find(p), std::string::npos) << c.what << ": " << out;
    for (const char* a : c.absent)
      EXPECT_EQ(out.find(a), std::string::npos) << c.what << ": " << out;
  }
}

TEST(PrepareSvg, LeavesWhatIsNotAnSvgDocumentAlone) {
  for (const char* in : {"", "plain text", "<svgx width=\"1\">", "<svg width=\"1"})
    EXPECT_EQ(prepareSvg(in, 10, 10), in);
  EXPECT_EQ(rasteriseSvg("not svg", 10, 10), nullptr);
  EXPECT_EQ(rasteriseSvg("<svg viewBox=\"0 0 1 1\"/>", 0, 10), nullptr);
}

}  // namespace
}  // namespace lw::frontend
