#include "app/document_commands.h"

#include <initializer_list>
#include <utility>

namespace vix {
namespace {

// A run of commands: a single number has first == last.
using Run = std::pair<CommandId, CommandId>;

std::vector<CommandId> Expand(std::initializer_list<Run> runs) {
  std::vector<CommandId> ids;
  for (auto [first, last] : runs)
    for (unsigned id = first; id <= last; ++id) ids.push_back(static_cast<CommandId>(id));
  return ids;
}

}  // namespace

const std::vector<CommandId>& DocumentCommands() {
  static const std::vector<CommandId> ids = Expand({
      {24333, 24333}, {622, 622}, {24334, 24334}, {536, 536}, {24335, 24338},
      {24320, 24328}, {601, 608}, {504, 504}, {559, 559}, {505, 505}, {529, 529},
      {506, 506}, {507, 507}, {508, 508}, {562, 562}, {509, 509}, {532, 532},
      {510, 510}, {530, 530}, {511, 519}, {521, 521}, {522, 522}, {525, 525},
      {526, 526}, {527, 527}, {528, 528}, {523, 523}, {524, 524}, {531, 531},
      {533, 533}, {551, 551}, {552, 552}, {554, 554}, {555, 555}, {553, 553},
      {535, 535}, {534, 534}, {539, 539}, {561, 561}, {578, 578}, {558, 558},
      {556, 556}, {557, 557}, {571, 571}, {572, 572}, {573, 573}, {541, 541},
      {576, 576}, {575, 575}, {574, 574}, {581, 587}, {634, 634}, {641, 649},
      {661, 661}, {662, 662}, {663, 663}, {665, 665}, {664, 664}, {651, 659},
      {542, 542}, {563, 563}, {666, 666}, {669, 669}, {668, 668}, {667, 667},
      {110, 110}, {111, 111}, {112, 112}, {102, 102}, {113, 113}, {114, 114},
      {696, 696}, {106, 106}, {697, 697}, {721, 721}, {731, 735}, {737, 737},
      {738, 738}, {520, 520}, {741, 741}, {748, 748}, {745, 745}, {747, 747},
      {751, 751}, {750, 750}, {742, 742}, {743, 743}, {744, 744}, {749, 749},
      {746, 746},
  });
  return ids;
}

const std::vector<CommandId>& Windows31Tools() {
  static const std::vector<CommandId> ids = {689, 690, 691, 692, 693};
  return ids;
}

}  // namespace vix
