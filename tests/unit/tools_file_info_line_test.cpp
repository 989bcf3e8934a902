/*
 * Checks the information line: day, Czech month name, year, and the size in whole kilobytes. It is
 * formatted from given values and also read from a file on disk, whose modification date the test
 * sets. A missing path or a directory gives the size-only line with zero.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "platform/posix_file_system.h"
#include "tools/file_info_line.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

TEST(FileInfoLine, DateWithCzechMonthAndWholeKilobytes) {
  struct Case {
    CalendarDate date;
    std::uint64_t size;
    const char* line;
  };
  // Kilobytes are size/1024 rounded down: 12*1024+1023 gives 12, and 5'000'000'000/1024 =
  // 4882812.5 gives 4882812.
  const Case cases[] = {
      {{15, 3, 1997}, 12 * 1024 + 1023, "15. Březen 1997  (12 kB)"},
      {{1, 1, 2000}, 1023, "1. Leden 2000  (0 kB)"},
      {{2, 2, 2001}, 1024, "2. Únor 2001  (1 kB)"},
      {{30, 4, 2002}, 0, "30. Duben 2002  (0 kB)"},
      {{9, 5, 2003}, 0, "9. Květen 2003  (0 kB)"},
      {{10, 6, 2004}, 0, "10. Červen 2004  (0 kB)"},
      {{5, 7, 2026}, 2048, "5. Červenec 2026  (2 kB)"},
      {{11, 8, 2005}, 0, "11. Srpen 2005  (0 kB)"},
      {{12, 9, 2006}, 0, "12. Září 2006  (0 kB)"},
      {{13, 10, 2007}, 0, "13. Říjen 2007  (0 kB)"},
      {{14, 11, 2008}, 0, "14. Listopad 2008  (0 kB)"},
      {{31, 12, 1999}, 5'000'000'000ULL, "31. Prosinec 1999  (4882812 kB)"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFileInfoLine(c.date, c.size), c.line);
}

// Local noon of a day, so that the date does not depend on the time zone.
void SetModified(const std::string& path, int year, int month, int day) {
  // tm_isdst = -1 lets mktime decide whether daylight saving applies on that date.
  std::tm tm{};
  tm.tm_year = year - 1900, tm.tm_mon = month - 1, tm.tm_mday = day, tm.tm_hour = 12;
  tm.tm_isdst = -1;
  // Both access and modification times are set to the same moment.
  const timespec times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
  // ASSERT in a void helper returns only from the helper, so the test still continues after a
  // failure.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FileInfoLine, FileOnDiskOrZeroForOneThatDoesNotOpen) {
  test::TempDir dir;
  const std::string page = dir.Write("page.htm", std::string(5000, 'x'));
  SetModified(page, 1997, 3, 15);
  // 5000 bytes is 4.88 kB, shown as 4.
  EXPECT_EQ(FileInfoLine(PosixFileSystem(), page), "15. Březen 1997  (4 kB)");
  EXPECT_EQ(FileInfoLine(PosixFileSystem(), dir.Path("missing.htm")), "Velikost: 0 kB");
  EXPECT_EQ(FileInfoLine(PosixFileSystem(), dir.Path("")), "Velikost: 0 kB");
}

}  // namespace
}  // namespace vix
