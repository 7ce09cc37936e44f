// The front end tavri-run opens exactly the files it is named: ".." after a link to a folder, outputs
// named by links that lead nowhere yet, what a run refused when its outputs are opened leaves and lists,
// links of long names that share a file name, the names in the engine's messages, and names at the 256
// characters the engine reads of a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/front_end_support.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

using Entries = std::vector<std::string>;

// The folders of a case, by their names under the scratch folder, with the entries each must hold
// after the run: nothing else is created, written or removed.
using Folder_Entries = std::map<std::string, Entries>;

void Expect_Folders(const fs::path& root, const Folder_Entries& folders) {
  for (const auto& [folder, entries] : folders) EXPECT_EQ(Entries_Of(root / folder), entries) << folder;
}

// ---- ".." after a symbolic link to a folder ----------------------------------------------------------

// x/in.lp is the input; x/sub a folder and y/s a link to it, so that y/s/.. is x to the system; y/in.lp
// is another file, which no command of these cases names.
struct Dot_Dot_Case {
  const char* name;
  std::vector<std::string> args;
  int exit_code;
  std::string first_line;  // of standard output
  Folder_Entries folders;
  std::string problem;  // a line of standard error, with the scratch folder as ROOT; "" for none
};

const Dot_Dot_Case Dot_Dot_Cases[] = {
    {"the input through the link is x/in.lp, and its outputs go beside it",
     {"y/s/../in.lp"},
     0,
     "LGO returned 0: normal end",
     {{"x", {"in.lp", "in.msg", "in.out", "in.plot", "sub"}}, {"y", {"in.lp", "s"}}},
     ""},
    {"a report that does not exist yet is created where the system goes",
     {"--report", "y/s/../new.out", "x/in.lp"},
     0,
     "LGO returned 0: normal end",
     {{"x", {"in.lp", "in.msg", "in.plot", "new.out", "sub"}}, {"y", {"in.lp", "s"}}},
     ""},
    {"the report named through the link is the input",
     {"--report", "y/s/../in.lp", "x/in.lp"},
     2,
     "LGO returned 221: runtime error No. 21",
     {{"x", {"in.lp", "sub"}}, {"y", {"in.lp", "s"}}},
     "Problem:  The output report file \"ROOT/y/s/../in.lp\" is the same file as the input data file "
     "\"ROOT/x/in.lp\"."},
};

TEST(Front_End_Names, A_Dot_Dot_After_A_Link_To_A_Folder_Leads_Where_The_System_Goes) {
  const std::string other_file = "a file of y that no command names\n";
  for (const Dot_Dot_Case& c : Dot_Dot_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d, temporary;
    const fs::path root = fs::canonical(d.Path());
    fs::create_directories(root / "x" / "sub");
    fs::create_directory(root / "y");
    fs::create_directory_symlink("../x/sub", root / "y" / "s");
    Write_File(root / "x" / "in.lp", Front_End_Example());
    Write_File(root / "y" / "in.lp", other_file);
    Front_End_Result r = Run_Front_End(root, c.args, temporary.Path());
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.first_line);
    Expect_Folders(root, c.folders);
    EXPECT_TRUE(Read_File(root / "x" / "in.lp") == Front_End_Example()) << "the input was changed";
    EXPECT_TRUE(Read_File(root / "y" / "in.lp") == other_file) << "y/in.lp was written";
    if (!c.problem.empty()) {
      EXPECT_TRUE(Contains(r.err, With_Placeholder(c.problem, "ROOT", root.string()))) << r.err;
    }
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

// ---- an output named by a link that leads nowhere yet ----------------------------------------------

TEST(Front_End_Names, An_Output_Named_By_A_Link_To_The_Name_Of_Another_Output_Is_Runtime_Error_21) {
  for (bool deep : {false, true}) {
    SCOPED_TRACE(deep ? "in a folder whose names reach the engine through links" : "in a short folder");
    Scratch_Dir d, temporary;
    const fs::path dir = deep ? Deep_Folder(d.Path(), 'a') : fs::canonical(d.Path());
    Write_File(dir / "in.lp", Front_End_Example());
    fs::create_symlink("x.out", dir / "dangling");
    Front_End_Result r = Run_Front_End(dir, {"--report", "dangling", "--plot", "x.out", "in.lp"}, temporary.Path());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "LGO returned 221: runtime error No. 21\n");
    EXPECT_TRUE(Contains(r.err, "Problem:  The plot output file \"" + (dir / "x.out").string() +
                                    "\" is the same file as the output report file \"" + (dir / "dangling").string() +
                                    "\"."))
        << r.err;
    EXPECT_EQ(Entries_Of(dir), (Entries{"dangling", "in.lp"}));
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

// ---- a run refused when its outputs are opened -------------------------------------------------------

TEST(Front_End_Names, A_Run_Refused_When_Its_Outputs_Are_Opened_Leaves_And_Lists_No_File_It_Made) {
  // The plot file is named by the descriptor the engine gives the report: 4 after the input (3), or 5
  // when tavri-run holds the engine's messages at 3 because a name goes through a link. The report is
  // created when it is opened, before the two are compared, and must be gone again after the refusal,
  // wherever it was created; a file that was there stays as it was. Where the link leads into a folder
  // deeper than a path can spell, the report cannot be found again by a name, and is left, empty; but
  // no refused run lists a file as written.
  struct Case {
    const char* name;
    const char* link_target;  // the report is dl, a link to this (CHAIN: a folder deeper than a path); "" none
    bool earlier;             // the link leads to the report of an earlier run
    bool deep;                // the report is r.out in a deep folder, given through the front end's link
    const char* plot;
    Entries left;  // the folder of the run afterwards (sub stays empty)
  };
  const Case cases[] = {
      {"a report through a link that leads nowhere yet", "target.out", false, false, "/dev/fd/4",
       {"dl", "in.lp", "sub"}},
      {"a report through a link to a folder's file that is not there yet", "sub/target.out", false, false,
       "/dev/fd/4", {"dl", "in.lp", "sub"}},
      {"a report through a link to the report of an earlier run", "target.out", true, false, "/dev/fd/4",
       {"dl", "in.lp", "sub", "target.out"}},
      {"a report with a long name, through the front end's own link", "", false, true, "/dev/fd/5",
       {"in.lp", "sub"}},
      {"a report through a link into a folder deeper than a path can spell", "CHAIN/t.out", false, false,
       "/dev/fd/4", {"dl", "in.lp", "sub"}},
  };
  const std::string earlier = "the report of an earlier run\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d, temporary;
    const fs::path dir = fs::canonical(d.Path()) / "run";
    fs::create_directories(dir / "sub");
    Write_File(dir / "in.lp", Front_End_Example());
    std::optional<Deep_Chain> chain;
    if (Contains(c.link_target, "CHAIN")) chain.emplace(d.Path());
    std::string report = (dir / "dl").string();
    fs::path deep;
    if (c.deep) {
      deep = Deep_Folder(d.Path(), 'b');
      report = (deep / "r.out").string();
    } else {
      fs::create_symlink(With_Placeholder(c.link_target, "CHAIN", (d.Path() / "deep1" / "deeper").string()),
                         dir / "dl");
    }
    if (c.earlier) Write_File(dir / c.link_target, earlier);
    const Front_End_Result r = Run_Front_End(dir, {"--report", report, "--plot", c.plot, "in.lp"}, temporary.Path());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "LGO returned 221: runtime error No. 21\n") << "a refused run lists a file as written";
    EXPECT_TRUE(Contains(r.err, "Problem:  The plot output file \"" + std::string(c.plot) +
                                    "\" is the same file as the output report file \"" + report + "\"."))
        << r.err;
    Expect_Folders(dir, {{".", c.left}, {"sub", {}}});
    if (c.deep) {
      EXPECT_TRUE(Entries_Of(deep).empty()) << "the report was left in the deep folder";
    }
    if (c.earlier) {
      EXPECT_TRUE(Read_File(dir / c.link_target) == earlier) << "a refused run changed a file";
    }
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

// ---- links of long names that share a file name ------------------------------------------------------

// Under the scratch folder, two deep folders: A (the current folder of the run) and B. Names of
// files are relative to the current folder.
struct Shared_Name_Case {
  const char* name;
  std::vector<std::string> folders_in_a;  // folders made in A before the run (a user's mistakes)
  std::string input;
  std::vector<std::string> args;  // before the input; "B/" stands for the deep folder B
  std::string first_line;
  Entries a, b;  // what A and B hold afterwards
};

const Shared_Name_Case Shared_Name_Cases[] = {
    {"a report called 4 beside two long names called in.lp",
     {},
     "in.lp",
     {"--report", "4", "--messages", "B/in.lp"},
     "LGO returned 0: normal end",
     {"4", "in.lp", "in.plot"},
     {"in.lp"}},
    {"an input and a report both called 2",
     {},
     "2",
     {"--report", "B/2"},
     "LGO returned 0: normal end",
     {"2", "2.msg", "2.plot"},
     {"2"}},
    {"a report that is a folder called 3, beside two long names called in.lp",
     {"3"},
     "in.lp",
     {"--report", "3", "--plot", "B/in.lp"},
     "LGO returned 218: runtime error No. 18",
     {"3", "in.lp"},
     {}},
    {"an input that is a folder called 1, and a report called 1",
     {"1"},
     "1",
     {"--report", "B/1"},
     "LGO returned 218: runtime error No. 18",
     {"1"},
     {}},
};

TEST(Front_End_Names, Links_Of_Long_Names_That_Share_A_File_Name_Never_Meet_A_Link_Of_The_Run) {
  for (const Shared_Name_Case& c : Shared_Name_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d, temporary;
    const fs::path a = Deep_Folder(d.Path(), 'a'), b = Deep_Folder(d.Path(), 'b');
    for (const std::string& f : c.folders_in_a) fs::create_directory(a / f);
    if (!fs::exists(a / c.input)) Write_File(a / c.input, Front_End_Example());
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(arg.rfind("B/", 0) == 0 ? (b / arg.substr(2)).string() : arg);
    args.push_back(c.input);
    Front_End_Result r = Run_Front_End(a, args, temporary.Path());
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.first_line) << r.err;
    EXPECT_EQ(Entries_Of(a), c.a);
    EXPECT_EQ(Entries_Of(b), c.b);
    for (const std::string& f : c.folders_in_a) EXPECT_TRUE(Entries_Of(a / f).empty()) << f;
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

// ---- the names in the engine's messages --------------------------------------------------------------

TEST(Front_End_Names, Runtime_Errors_18_And_21_Name_Long_Names_As_They_Were_Given) {
  struct Case {
    const char* name;
    std::vector<std::string> args;  // before the input in.lp; "A/" stands for the deep folder
    std::string first_line, problem;
  };
  const Case cases[] = {
      {"a report in a missing folder",
       {"--report", "A/missing/r.out"},
       "LGO returned 218: runtime error No. 18",
       "Problem:  The output report file \"A/missing/r.out\" cannot be opened: No such file or directory."},
      {"a plot file in a missing folder",
       {"--plot", "A/missing/r.plot"},
       "LGO returned 218: runtime error No. 18",
       "Problem:  The plot output file \"A/missing/r.plot\" cannot be opened: No such file or directory."},
      {"a report that is the input through a link to its folder",
       {"--report", "A/here/in.lp"},
       "LGO returned 221: runtime error No. 21",
       "Problem:  The output report file \"A/here/in.lp\" is the same file as the input data file \"A/in.lp\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d, temporary;
    const fs::path a = Deep_Folder(d.Path(), 'a');
    fs::create_directory_symlink(".", a / "here");
    Write_File(a / "in.lp", Front_End_Example());
    auto in_a = [&](std::string text) {
      for (std::size_t at = text.find("A/"); at != std::string::npos; at = text.find("A/", at + 1))
        if (at == 0 || text[at - 1] == '"') text.replace(at, 1, a.string());
      return text;
    };
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(in_a(arg));
    args.push_back("in.lp");
    Front_End_Result r = Run_Front_End(a, args, temporary.Path());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.first_line) << r.err;
    EXPECT_TRUE(Contains(r.err, in_a(c.problem))) << r.err;
    EXPECT_TRUE(Read_File(a / "in.lp") == Front_End_Example()) << "the input was changed";
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End_Names, Only_The_Names_The_Engine_Quotes_Are_Given_Back_Each_Whole) {
  // The input reaches the engine by its link in.lp. The report is the input again, named through a
  // link of the user's whose name holds a quote: Runtime Error 21 names the report as given, quotes and
  // all, and the input as given.
  struct Case {
    const char* name;
    bool deep;         // the user's link stands in a deep folder: the report reaches the engine by a link too
    const char* link;  // the user's link: to the input's folder when `after` follows it, else to the input
    const char* after;
  };
  const Case cases[] = {
      // The report's name is short: the quoted input link inside it is part of the user's own name.
      {"a link to the input's folder called q\"in.lp\"q", false, "q\"in.lp\"q", "/in.lp"},
      // The engine quotes the report's link as "in.lp"x", which begins as the quoted input link does:
      // the longer name is the one quoted there.
      {"a link to the input called in.lp\"x in a deep folder", true, "in.lp\"x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d, s, temporary;
    const fs::path a = Deep_Folder(d.Path(), 'a');
    const fs::path folder = c.deep ? Deep_Folder(d.Path(), 'b') : fs::canonical(s.Path());
    Write_File(a / "in.lp", Front_End_Example());
    if (*c.after) fs::create_directory_symlink(a, folder / c.link);
    else fs::create_symlink(a / "in.lp", folder / c.link);
    const std::string report = (folder / c.link).string() + c.after;
    Front_End_Result r = Run_Front_End(a, {"--report", report, "in.lp"}, temporary.Path());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "LGO returned 221: runtime error No. 21\n");
    EXPECT_TRUE(Contains(r.err, "Problem:  The output report file \"" + report +
                                    "\" is the same file as the input data file \"" + (a / "in.lp").string() + "\"."))
        << r.err;
    EXPECT_TRUE(Read_File(a / "in.lp") == Front_End_Example()) << "the input was changed";
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End_Names, A_Run_File_Named_By_The_Descriptor_Of_The_Held_Messages_Is_Refused_In_Every_Role) {
  // With links, tavri-run holds the engine's standard error in a file of its own, open at descriptor 3
  // (the first after the standard ones) while the engine runs: a run file named so would be read or
  // written there and lost. The other names are in a deep folder, so that they go through links.
  for (int role = 0; role < 4; ++role) {
    const char* const roles[4] = {"input data file", "output report file", "plot output file",
                                  "runtime message file"};
    SCOPED_TRACE(roles[role]);
    Scratch_Dir d, temporary;
    const fs::path a = Deep_Folder(d.Path(), 'a');
    Write_File(a / "in.lp", Front_End_Example());
    std::vector<std::string> names = {"in.lp", (a / "r.out").string(), (a / "r.plot").string(),
                                      (a / "r.msg").string()};
    names[role] = "/dev/fd/3";
    const Front_End_Result r = Run_Front_End(
        a, {"--report", names[1], "--plot", names[2], "--messages", names[3], names[0]}, temporary.Path());
    EXPECT_EQ(r.exit_code, 64);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Contains(r.err, "tavri-run: the " + std::string(roles[role]) +
                                    " /dev/fd/3 is the file in which tavri-run holds the engine's messages while "
                                    "it runs"))
        << r.err;
    EXPECT_EQ(Entries_Of(a), Entries{"in.lp"});
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

// ---- every run file through a link -------------------------------------------------------------------

TEST(Front_End_Names, Four_Long_Names_With_One_File_Name_Each_Get_A_Link_Of_Their_Own) {
  // Each file in a deep folder of its own, all with one file name: the first link takes the name, the
  // others a numbered subfolder each. Called NAMES.DAT, all four need a subfolder, since the job file
  // has that name.
  for (const std::string name : {"run.txt", "NAMES.DAT"}) {
    SCOPED_TRACE(name);
    Scratch_Dir d, temporary;
    const fs::path a = Deep_Folder(d.Path(), 'a'), b = Deep_Folder(d.Path(), 'b'), c = Deep_Folder(d.Path(), 'c'),
                   e = Deep_Folder(d.Path(), 'e');
    Write_File(a / name, Front_End_Example());
    Front_End_Result r = Run_Front_End(
        a, {"--report", (b / name).string(), "--plot", (c / name).string(), "--messages", (e / name).string(), name},
        temporary.Path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(Contains(Read_File(b / name), "Files Used for Analysis"));
    EXPECT_TRUE(Contains(Read_File(c / name), "Line 2 : "));
    EXPECT_TRUE(Contains(Read_File(e / name), "The analysis ended normally."));
    for (const fs::path& folder : {a, b, c, e}) EXPECT_EQ(Entries_Of(folder), Entries{name});
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End_Names, A_Long_Output_Name_Of_A_Folder_Is_Runtime_Error_18) {
  // The link of a name that ends in ".." or "/" leads to a folder, and the engine refuses to write
  // there; no link is called ".." or has no name.
  for (const std::string end : {"/..", "/"}) {
    SCOPED_TRACE("a report name that ends in " + end);
    Scratch_Dir d, temporary;
    const fs::path a = Deep_Folder(d.Path(), 'a');
    Write_File(a / "in.lp", Front_End_Example());
    const std::string report = a.string() + end;
    Front_End_Result r = Run_Front_End(a, {"--report", report, "in.lp"}, temporary.Path());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "LGO returned 218: runtime error No. 18");
    EXPECT_TRUE(Contains(r.err, "Problem:  The output report file \"" + report +
                                    "\" cannot be opened: it is a directory, not a regular file or a device."))
        << r.err;
    EXPECT_EQ(Entries_Of(a), Entries{"in.lp"});
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

// ---- names at the 256 characters the engine reads ----------------------------------------------------

// The line after "Path to file locations:" in a report or a message file: the folder of the input
// (report) or of the message file, as the engine was given it; empty for a file given through a link.
std::string Listed_Folder(const std::string& text) {
  const std::string label = "Path to file locations:";
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return "(none)";
  const std::size_t start = text.find('\n', at) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

TEST(Front_End_Names, Names_Of_256_Characters_Reach_The_Engine_As_They_Are_And_Longer_Ones_Through_Links) {
  // The input in.lp has a name of n characters, its report and message file n + 1, its plot file n + 2:
  // each crosses the limit at its own n.
  for (std::size_t n = 250; n <= 264; ++n) {
    SCOPED_TRACE("input name of " + std::to_string(n) + " characters");
    Scratch_Dir d, temporary;
    const fs::path base = fs::canonical(d.Path());
    const std::size_t padding = n - std::string("/in.lp").size() - base.string().size() - 1;
    if (padding < 1 || padding > 255) GTEST_SKIP() << "the temporary folder's name does not leave room";
    const fs::path dir = base / std::string(padding, 'p');
    fs::create_directory(dir);
    Write_File(dir / "in.lp", Front_End_Example());
    ASSERT_EQ((dir / "in.lp").string().size(), n);
    Front_End_Result r = Run_Front_End(dir, {"in.lp"}, temporary.Path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "LGO returned 0: normal end\nReport:   " + (dir / "in.out").string() + "\nPlot:     " +
                         (dir / "in.plot").string() + "\nMessages: " + (dir / "in.msg").string() + "\n");
    const std::string folder = dir.string() + "/";
    EXPECT_EQ(Listed_Folder(Read_File(dir / "in.out")), n <= 256 ? folder : "");
    EXPECT_EQ(Listed_Folder(Read_File(dir / "in.msg")), n + 1 <= 256 ? folder : "");
    EXPECT_EQ(Entries_Of(dir), (Entries{"in.lp", "in.msg", "in.out", "in.plot"}));
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End_Names, A_Link_Name_Of_256_Characters_Is_Made_And_One_Of_257_Is_Refused) {
  // An input and a report with one file name in two deep folders: the report's link takes that name in
  // a numbered subfolder, "1/" and the file name.
  for (std::size_t own : {std::size_t{254}, std::size_t{255}}) {
    SCOPED_TRACE("file name of " + std::to_string(own) + " characters");
    Scratch_Dir d, temporary;
    const fs::path a = Deep_Folder(d.Path(), 'a'), b = Deep_Folder(d.Path(), 'b');
    const std::string name(own, 'n');
    Write_File(a / name, Front_End_Example());
    Front_End_Result r = Run_Front_End(
        a, {"--report", (b / name).string(), "--plot", "run.plot", "--messages", "run.msg", name}, temporary.Path());
    if (own == 254) {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_EQ(Entries_Of(a), (Entries{name, "run.msg", "run.plot"}));
      EXPECT_EQ(Entries_Of(b), Entries{name});
      EXPECT_TRUE(Contains(Read_File(b / name), "Files Used for Analysis"));
    } else {
      EXPECT_EQ(r.exit_code, 64);
      EXPECT_TRUE(Contains(r.err, "in the folder that keeps it apart from another file of that name, is 257 "
                                  "characters long"))
          << r.err;
      EXPECT_EQ(Entries_Of(a), Entries{name});
      EXPECT_TRUE(Entries_Of(b).empty());
    }
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

}  // namespace
