/*
 * Checks a ring of names first as an ordered sequence, then as a page on a form, where each
 * KB_READ_KEY waits for the next scripted Enter.
 */
#include "diagcopy/name_ring.h"

#include "diagcopy/diagcopy_test.h"
#include "platform/dos/machine.h"
#include "services/services.h"

namespace talmerion::diagcopy {
namespace {

using NameRingTest = DiagcopyTest;

TEST_F(NameRingTest, StepsThroughNamesInOrder) {
  NAME_RING ring = NAME_RING::FI_NEW();
  // The order is by character and not by number, so -10 comes before -2.
  for (const char* name : {"SET", "-2", "S", "-10"}) ring.FI_INSERT(name);
  EXPECT_THAT(std::vector(ring.begin(), ring.end()), testing::ElementsAre("-10", "-2", "S", "SET"));

  // Three steps forward from -2 would pass SET and give nothing, but three steps back stop at -10.
  // Going back gives nothing when it starts on the first name.
  const NAME_RING::Node second = std::next(ring.begin());
  EXPECT_EQ(*ring.FI_FORWARD(second, 2).value(), "SET");
  EXPECT_FALSE(ring.FI_FORWARD(second, 3));
  EXPECT_EQ(*ring.FI_BACK(second, 3).value(), "-10");
  EXPECT_FALSE(ring.FI_BACK(ring.begin(), 1));
}

TEST_F(NameRingTest, ShowsAPageDownFourColumns) {
  for (char digit = '1'; digit <= '9'; ++digit)
    directory.write(std::string{'N', digit} + ".ERD", "");
  program.body = [](Session& session) {
    Services services(session);
    services.FM_START("S:");
    NAME_RING ring = NAME_RING::FI_NEW();
    ring.FI_LOAD(session.machine.dos(), "*.ERD", FileAttribute::Normal);
    ring.FI_SHOW_PAGE(services.forms, ring.begin(), 5, 6);
    services.keyboard.KB_READ_KEY();
    ring.FI_DESTROY(services.forms, 5, 6, Msg::Working);
    services.keyboard.KB_READ_KEY();
  };
  // Names run down rows 5 and 6, then on in the next column, 17 further right (9, 26, 43, 60).
  // Eight fit, so N9 stays off the page.
  run("S:", {showsAt(5, 9, "N1"), showsAt(6, 9, "N2"), showsAt(5, 26, "N3"), showsAt(6, 60, "N8"),
             hides("N9"), Enter, hides("N1"), shows(Msg::Working), Enter});
}

}  // namespace
}  // namespace talmerion::diagcopy
