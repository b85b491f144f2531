// The scanner's account of a file: what each byte is, and where it stands.
#include "timetable/scan_timetable.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

// Writes each event as "LINE:COLUMN what", one a line.
class Trace {
 public:
  void key(FilePosition at, int byte) {
    note(at, "key " + std::string(1, static_cast<char>(byte)));
  }
  void entry(FilePosition at, EntryKind kind, int byte, int next) {
    const char* kinds[] = {"fixed", "alternative", "empty_marker", "ignored"};
    std::string what = std::string(kinds[static_cast<int>(kind)]) + " " + static_cast<char>(byte);
    if (byte == 'A')
      what += next == EOF ? std::string(" EOF") : " " + std::string(1, static_cast<char>(next));
    note(at, what);
  }
  void full_stop(FilePosition at) { note(at, "full stop"); }
  void free_text(FilePosition at, int byte) {
    note(at, "text " + std::string(1, static_cast<char>(byte)));
  }
  void line_end(FilePosition at) { note(at, "line end"); }
  void closing_line(FilePosition at) { note(at, "closing line"); }
  void end_of_file(FilePosition at) { note(at, "end of file"); }

  std::string text;

 protected:
  void note(FilePosition at, const std::string& what) {
    text += std::to_string(at.line) + ":" + std::to_string(at.column) + " " + what + "\n";
  }
};

std::string trace(const std::string& file) {
  Input in(file);
  Trace events;
  scan_timetable(in, events);
  return events.text;
}

// The Trace, and also the bytes it skips as blanks and what follows the
// closing line, up to its first x.
class TraceWithRest : public Trace {
 public:
  void blank(FilePosition at, int byte) { note(at, "blank " + std::to_string(byte)); }
  bool after_closing_line(FilePosition at, int byte) {
    note(at, "rest " + std::string(1, static_cast<char>(byte)));
    return byte != 'x';
  }
};

TEST(ScanTimetable, ReportsTheRestOnlyToAVisitorThatAsks) {
  const std::string file = "M\t\xc3\x96.\n. end\r\n\r\nax\ny";
  Input in(file);
  TraceWithRest events;
  scan_timetable(in, events);
  EXPECT_EQ(events.text,
            "1:1 key M\n"
            "1:2 blank 9\n"
            "1:3 blank 195\n"
            "1:4 blank 150\n"
            "1:5 full stop\n"
            "1:6 line end\n"
            "2:1 closing line\n"
            "2:6 line end\n"
            "3:1 rest \n\n"
            "4:1 rest a\n"
            "4:2 rest x\n");
  EXPECT_EQ(std::ftell(in), static_cast<long>(file.size()) - 2);  // it stopped at the x

  // A visitor without those events reads no byte after the closing line,
  // and neither does timetable's reader.
  Input again(file);
  Trace plain;
  scan_timetable(again, plain);
  EXPECT_EQ(std::ftell(again), 13);
  Input loaded(file);
  load_timetable(loaded);
  EXPECT_EQ(std::ftell(loaded), 13);
}

// A line feed in an entry list is a line end, never also a blank.
TEST(ScanTimetable, ReportsALineFeedInAListOnlyAsALineEnd) {
  Input in("M 1\n2.\n.\n");
  TraceWithRest events;
  scan_timetable(in, events);
  EXPECT_EQ(events.text,
            "1:1 key M\n"
            "1:2 blank 32\n"
            "1:3 fixed 1\n"
            "1:4 line end\n"
            "2:1 fixed 2\n"
            "2:2 full stop\n"
            "2:3 line end\n"
            "3:1 closing line\n"
            "3:2 line end\n");
}

TEST(ScanTimetable, ReportsEveryByteWithItsLineAndColumn) {
  // A byte-order mark and carriage returns take no column.
  EXPECT_EQ(trace("\xef\xbb\xbfM 1 A3 a AB\r\n2. x\r\n. end\r\nP 1.\n"),
            "1:1 key M\n"
            "1:3 fixed 1\n"
            "1:5 alternative A 3\n"
            "1:8 ignored a\n"
            "1:10 empty_marker A B\n"
            "1:12 line end\n"
            "2:1 fixed 2\n"
            "2:2 full stop\n"
            "2:3 text  \n"
            "2:4 text x\n"
            "2:5 line end\n"
            "3:1 closing line\n"
            "3:6 line end\n");
}

TEST(ScanTimetable, TellsWhereTheFileEnded) {
  EXPECT_EQ(trace("M A"), "1:1 key M\n1:3 empty_marker A EOF\n1:3 end of file\n");
  EXPECT_EQ(trace("\n1."),
            "1:1 key \n\n1:1 line end\n2:1 fixed 1\n2:2 full stop\n2:2 end of file\n");
  EXPECT_EQ(trace(""), "0:0 end of file\n");
}

// A start that only looks like a byte-order mark is read as it stands: the
// 0xBB after the 0xEF key is a blank in column 2, so the entry after it
// stands in column 3.
TEST(ScanTimetable, AStartLikeAByteOrderMarkKeepsItsColumns) {
  const std::string events = trace(
      "\xef\xbb"
      "3.\n.\n");
  EXPECT_NE(events.find("1:3 fixed 3\n1:4 full stop\n"), std::string::npos) << events;
}

// The bytes on either side of the digits are no slots.
TEST(ScanTimetable, OnlyDigitsAreSlots) {
  EXPECT_EQ(trace("M /0 9:.\n"),
            "1:1 key M\n"
            "1:3 ignored /\n"
            "1:4 fixed 0\n"
            "1:6 fixed 9\n"
            "1:7 ignored :\n"
            "1:8 full stop\n"
            "1:9 line end\n"
            "1:9 end of file\n");
}

// An A at the end of a line takes the line end as its byte: the marker adds
// nothing, the line end still ends its line, and the entry list runs on.
TEST(ScanTimetable, MarkerAtTheEndOfALineTakesTheLineEnd) {
  EXPECT_EQ(trace("M A\n3.\n.\n"),
            "1:1 key M\n"
            "1:3 empty_marker A \n\n"
            "1:4 line end\n"
            "2:1 fixed 3\n"
            "2:2 full stop\n"
            "2:3 line end\n"
            "3:1 closing line\n"
            "3:2 line end\n");
}

}  // namespace
