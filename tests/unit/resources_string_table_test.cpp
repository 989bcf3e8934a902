#include "resources/string_table.h"

#include <gtest/gtest.h>

#include "resources/hints.h"

namespace vix {
namespace {

// Texts are counted in characters, not bytes.
std::size_t Characters(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(StringTable, EveryCommandHasOneShortHintAndEveryTipFits) {
  const std::uint16_t ids[] = {
      101,   102,   103,   104,   105,   106,   107,   109,   110,   111,   112,   113,   114,
      115,   116,   118,   120,   501,   502,   504,   505,   506,   507,   508,   509,   510,
      511,   512,   513,   514,   515,   516,   517,   518,   519,   520,   521,   522,   523,
      524,   525,   526,   527,   528,   529,   530,   531,   532,   533,   534,   535,   536,
      537,   538,   539,   540,   541,   542,   551,   552,   553,   554,   555,   556,   557,
      558,   559,   561,   562,   563,   571,   572,   573,   574,   575,   576,   578,   581,
      582,   583,   584,   585,   586,   587,   599,   601,   602,   603,   604,   605,   606,
      607,   608,   622,   634,   641,   642,   643,   644,   645,   646,   647,   648,   649,
      651,   652,   653,   654,   655,   656,   657,   658,   659,   661,   662,   663,   664,
      665,   666,   667,   668,   669,   670,   671,   672,   673,   674,   675,   676,   677,
      678,   679,   680,   681,   682,   683,   684,   685,   686,   687,   688,   689,   690,
      691,   692,   693,   695,   696,   697,   721,   731,   732,   733,   734,   735,   736,
      737,   738,   739,   740,   741,   742,   743,   744,   745,   746,   747,   748,   749,
      750,   751,   760,   803,   804,   805,   806,   807,   808,   24320, 24321, 24322, 24323,
      24325, 24326, 24327, 24328, 24331, 24332, 24333, 24334, 24335, 24336, 24337, 24338, 24340,
      61440, 61456, 61472, 61488, 61536, 61728, 61744};
  ASSERT_EQ(std::size(ids), HintTable().size());
  for (std::size_t i = 0; i < std::size(ids); ++i) {
    EXPECT_EQ(HintTable()[i].id, ids[i]);
    EXPECT_FALSE(StringText(ids[i]).empty()) << ids[i];
    EXPECT_LE(Characters(StringText(ids[i])), 100u) << ids[i];
  }
  for (std::uint16_t tip = kFirstTip; tip <= kLastTip; ++tip)
    EXPECT_LE(Characters(StringText(tip)), 90u) << tip;
  EXPECT_TRUE(StringText(kLastTip + 1).empty());
}

}  // namespace
}  // namespace vix
