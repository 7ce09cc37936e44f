// Title page with the files of the run, date and time of the analysis, and the program options.
#include <gtest/gtest.h>

#include "engine/output.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "report/report_clock.h"
#include "report/report_internal.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Each test starts from rebuilt job texts, flags, options, geometry, p-y depth table and unit
// labels, with the four file names carrying drives and directories; TearDown clears the clock hook
// so a fake clock set by one test does not reach another.
class Title_Page : public ::testing::Test {
 protected:
  void SetUp() override {
    Rebuild_In_Place(Job_Texts);
    Rebuild_In_Place(Option_Flags);
    Rebuild_In_Place(Run_Options);
    Rebuild_In_Place(Pile_Geometry);
    Rebuild_In_Place(PY_Output_Depth_Table);
    Rebuild_In_Place(Unit_Labels);
    // The version text is what the banner shows; with it the title line is 38 characters.
    Job_Texts.VersionText.Assign("2019-11.008");
    // The report path line is taken from this input file name without its drive, giving
    // \jobs\bridge\, while the message file shows the drive and directory of the runtime message
    // file name.
    Job_Texts.InputDataFileName.Assign("C:\\jobs\\bridge\\pier4.lp12d");
    Job_Texts.OutputReportFileName.Assign("C:\\jobs\\bridge\\pier4.lp12o");
    Job_Texts.PlotOutputFileName.Assign("C:\\jobs\\bridge\\pier4.lp12p");
    Job_Texts.RuntimeMessageFileName.Assign("D:\\temp\\pier4.msg");
  }
  // A null hook is set back after every test, whether or not the test installed a clock.
  void TearDown() override { Set_Calendar_Clock(nullptr); }

  // Runs body with the report and the runtime message file captured.
  template <typename F>
  std::pair<std::string, std::string> Both(F body) {
    // Both texts come from one capture, so one call to body fills both files.
    const Run_Files_Text files = Capture_Run_Files(body);
    return {files.report, files.messages};
  }
};

// Banner: an 80-character rule of '=', three centred title lines and another rule, each followed
// by a blank line where shown.
const std::string Banner =
    std::string(80, '=') + "\n\n" +
    // "Tavri for Windows, Version 2019-11.008" has 38 characters: column 41 - 19 = 22.
    Blanks(21) + "Tavri for Windows, Version 2019-11.008\n\n" + Blanks(17) +
    "Analysis of Individual Piles and Drilled Shafts\n" + Blanks(16) +
    "Subjected to Lateral Loading Using the p-y Method\n" + std::string(80, '=') + "\n\n";

// In the wide form each caption is followed by its name on the next line, and the path appears
// once; the expected strings also fix the caption padding, which differs between the two files.
TEST_F(Title_Page, Wide_Lists_The_Files_In_Both_Files) {
  auto [report, messages] = Both([] { Write_Title_Page(); });
  EXPECT_EQ(report, Banner + Heading("Files Used for Analysis") +
                        "Path to file locations:\n"
                        "\\jobs\\bridge\\\n"
                        "\nName of input data file:      \npier4.lp12d\n"
                        "\nName of output report file:   \npier4.lp12o\n"
                        "\nName of plot output file:     \npier4.lp12p\n"
                        "\nName of runtime message file: \npier4.msg\n\n\n");
  // The message file shows drive and directory of its own name.
  EXPECT_EQ(messages,
            "File Path and Names Used for Analysis:\n\nPath to file locations:       \nD:\\temp\\\n"
            "\nName of input data file:      \npier4.lp12d\n"
            "\nName of output report file:  \npier4.lp12o\n"
            "\nName of plot output file:     \npier4.lp12p\n"
            "\nName of runtime message file: \npier4.msg\n\n\n");
}

// The narrow form writes the long directory in pieces of 80 characters and uses the longer
// captions.
TEST_F(Title_Page, Narrow_Breaks_A_Long_Directory_Into_Lines_Of_80) {
  Option_Flags.PrintNarrowReport = true;
  std::string dir = "/";
  while (dir.size() < 200) dir += "abcdefghi/";  // 201 characters with the separators
  // Starting from "/" and adding ten characters at a time reaches 201 characters, so resize cuts
  // it to 200 and the last character is forced back to a separator.
  dir.resize(200);
  dir.back() = '/';
  Job_Texts.InputDataFileName.Assign(dir + "in.dat");
  Job_Texts.OutputReportFileName.Assign("out.txt");
  Job_Texts.PlotOutputFileName.Assign("plot");
  Job_Texts.RuntimeMessageFileName.Assign("msg.txt");
  auto [report, messages] = Both([] { Write_Title_Page(); });
  // 200 characters split as 80, 80 and 40, each piece on its own line.
  EXPECT_EQ(report, Banner + Heading("Files Used for Analysis") + "Path to file locations on this computer:\n" +
                        dir.substr(0, 80) + "\n" + dir.substr(80, 80) + "\n" + dir.substr(160) + "\n\n" +
                        "Name of the input data file:      \nin.dat\n\n"
                        "Name of the output report file:   \nout.txt\n\n"
                        "Name of the plot output file:     \nplot\n\n"
                        "Name of the runtime message file: \nmsg.txt\n");
  // The message file path line is empty because msg.txt carries no drive or directory of its own.
  EXPECT_EQ(messages,
            "File Path and Names Used for Analysis:\n\nPath to file locations on this computer:       \n\n"
            "\nName of the input data file:      \nin.dat\n"
            "\nName of the output report file:  \nout.txt\n"
            "\nName of the plot output file:     \nplot\n"
            "\nName of the runtime message file: \nmsg.txt\n\n\n");
}

// 256 characters come out as three lines of 80 and one of 16; a name of blanks gives a bare
// newline and trailing blanks are dropped.
TEST(Long_Name, Pieces_Of_80_And_The_Last_16) {
  std::string name(256, 'x');
  // Cycling through the alphabet makes each 80-character piece different, so a wrong cut would
  // show.
  for (std::size_t k = 0; k < 256; ++k) name[k] = static_cast<char>('a' + k % 26);
  EXPECT_EQ(Capture_Report([&] { Write_Long_Name(name); }),
            name.substr(0, 80) + "\n" + name.substr(80, 80) + "\n" + name.substr(160, 80) + "\n" + name.substr(240) +
                "\n");
  EXPECT_EQ(Capture_Report([] { Write_Long_Name("   "); }), "\n");
  EXPECT_EQ(Capture_Report([] { Write_Long_Name("short.txt   "); }), "short.txt\n");
}

TEST(Split_Path, Drive_Directory_Name_Extension) {
  // The drive is "C:", the directory runs up to the last backslash, so the dot in b.c stays in the
  // directory, and the extension comes from the last name; trailing blanks are dropped.
  Path_Parts p = fn_Split_Path("C:\\a\\b.c\\name.ext  ");
  EXPECT_EQ(p.Drive, "C:");
  EXPECT_EQ(p.Directory, "\\a\\b.c\\");
  EXPECT_EQ(p.Name, "name");
  EXPECT_EQ(p.Extension, ".ext");
  // A name with no separators, drive or dot leaves drive, directory and extension empty.
  p = fn_Split_Path("plain");
  EXPECT_EQ(p.Drive + p.Directory + p.Extension, "");
  EXPECT_EQ(p.Name, "plain");
}

// Fields in the order year, month, day, hour, minute, second, as the expected line "March 3, 2021"
// and "9:05:07" shows.
Calendar_Time March_3_2021() { return {2021, 3, 3, 9, 5, 7}; }
// Month 13 has no name; with it Write_Date_And_Time writes only the heading.
Calendar_Time Bad_Month() { return {2021, 13, 3, 9, 5, 7}; }

TEST_F(Title_Page, Date_And_Time_Line) {
  Set_Calendar_Clock(&March_3_2021);
  // "Time:" starts at column 51; the hour right-aligned in two places.
  std::string line = Blanks(15) + "Date:  March 3, 2021";
  // Padding the date line to 50 characters puts "Time:" at column 51; hour 9 prints as " 9" in its
  // two places.
  line += Blanks(50 - static_cast<int>(line.size())) + "Time:   9:05:07";
  EXPECT_EQ(Capture_Report([] { Write_Date_And_Time(); }),
            Heading("Date and Time of Analysis") + line + "\n\n\n");
  Set_Calendar_Clock(&Bad_Month);
  EXPECT_EQ(Capture_Report([] { Write_Date_And_Time(); }), Heading("Date and Time of Analysis"));
}

// A static conventional run in US units; the tolerance of 0 is replaced by 1e-6 in and the reset
// note closes the block.
TEST_F(Title_Page, Options_Of_A_Static_US_Run_With_Tolerance_Reset) {
  Run_Options.IUNITS = 1;
  Run_Options.i_Analysis_Type = 3;
  Run_Options.IterationsLimit = 500;
  Run_Options.ConvergenceTolerance = 0.0;
  Run_Options.MaxDeflectionLimit = 100.0;
  Run_Options.PrintIncrement = 5;
  // Number of pile increments is read from Pile_Geometry, not from Run_Options.
  Pile_Geometry.NumberPileIncrements = 100;
  Set_Unit_Labels(1);
  std::string out = Capture_Report([] { Write_Program_Options(); });
  EXPECT_EQ(out, Heading("Program Options and Settings") +
                     "Computational Options:\n - Conventional Analysis\n"
                     "Engineering Units Used for Data Input and Computations:\n"
                     " - US Customary System Units (pounds, feet, inches)\n\n"
                     "Analysis Control Options:\n" +
                     Value_Line(" - Maximum number of iterations allowed", Blanks(9) + "500") +
                     Value_Line(" - Deflection tolerance for convergence", "  0.0000E+00 in") +
                     Value_Line(" - Maximum allowable deflection", "    100.0000 in") +
                     Value_Line(" - Number of pile increments", Blanks(9) + "100") + "\n" +
                     "Loading Type and Number of Cycles of Loading:\n - Static loading specified\n\n"
                     " - Use of p-y modification factors for p-y curves not selected\n"
                     " - Use of layering correction not selected\n"
                     " - No distributed lateral loads are entered\n"
                     " - Loading by lateral soil movements acting on pile not selected\n"
                     " - Input of shear resistance at the pile tip not selected\n"
                     " - Input of moment resistance at the pile tip not selected\n"
                     " - Input of side resistance moment along pile not selected\n"
                     " - Computation of pile-head foundation stiffness matrix not selected\n"
                     " - Push-over analysis of pile not selected\n"
                     " - Buckling analysis of pile not selected\n\n"
                     "Output Options:\n - Output files use decimal points to denote decimal symbols.\n"
                     " - Values of pile-head deflection, bending moment, shear force, and \n"
                     "   soil reaction are printed for full length of pile.\n" +
                     Value_Line(" - Printing Increment (nodal spacing of output points)", "5") +
                     " - No p-y curves to be computed and reported for user-specified depths\n"
                     " - Print using wide report formats\n"
                     "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n\n\n\n");
  // The reset is written back into Run_Options, not just printed.
  EXPECT_DOUBLE_EQ(Run_Options.ConvergenceTolerance, 1.0e-6);
}

// An SI cyclic run with every option switch set, written through a sink with a decimal comma.
TEST_F(Title_Page, Options_Of_A_Cyclic_SI_Run_With_Every_Switch_And_Decimal_Commas) {
  Run_Options.IUNITS = 2;
  Run_Options.i_Analysis_Type = 3;
  Run_Options.IterationsLimit = 100;
  Run_Options.ConvergenceTolerance = 2.5e-5;
  Run_Options.MaxDeflectionLimit = 2.5;
  // 100.9 cycles prints as 100, so the count is cut, not rounded.
  Run_Options.NumCycles = 100.9;
  Pile_Geometry.NumberPileIncrements = 80;
  // DecimalSymbol "COMMA" picks the decimal commas line, while the ',' given to Capture_Sink makes
  // the values print as 0,2500E-04 and 2,5000.
  Job_Texts.DecimalSymbol.Assign("COMMA");
  // PYOutputMode 1 turns on the line about p-y curves at user-specified depths.
  PY_Output_Depth_Table.PYOutputMode = 1;
  Option_Flags_Type& f = Option_Flags;
  f.UseLRFD = f.b_CyclicLoading = f.UsePYModifiers = f.UseLayeringCorrection = true;
  f.UseDistributedLoadingALL = f.UseSoilMovementONE = f.UseTipShear = f.UseTipMoment = true;
  f.UseSideResistanceMoment = f.ComputeKmatrix = f.ComputePushover = f.ComputePileBuckling = true;
  // With summary-only printing the printing increment line is left out, and narrow printing adds
  // the note on omitted output.
  f.PrintSummaryOnly = f.PrintNarrowReport = true;
  Set_Unit_Labels(2);
  std::string out = Capture_Sink(Output_Report_File, ',', [] { Write_Program_Options(); });
  EXPECT_EQ(out, Heading("Program Options and Settings") +
                     "Computational Options:\n - Use Load and Resistance Factors (LRFD) in computations\n"
                     "Engineering Units Used for Data Input and Computations:\n"
                     " - International System Units (kilonewtons, meters, millimeters)\n\n"
                     "Analysis Control Options:\n" +
                     Value_Line(" - Maximum number of iterations allowed", Blanks(9) + "100") +
                     Value_Line(" - Deflection tolerance for convergence", "  0,2500E-04 m") +
                     Value_Line(" - Maximum allowable deflection", "      2,5000 m") +
                     Value_Line(" - Number of pile increments", Blanks(10) + "80") + "\n" +
                     "Loading Type and Number of Cycles of Loading:\n - Cyclic loading specified\n" +
                     Value_Line(" - Number of cycles of loading", Blanks(9) + "100 cycles ") +
                     " - Analysis uses p-y modification factors for p-y curves\n"
                     " - Analysis uses layering correction (Method of Georgiadis)\n"
                     " - Layering correction is not computed if soil above is of same type\n"
                     " - Analysis includes loading by multiple distributed lateral loads acting on pile\n"
                     " - Analysis includes loading by one lateral soil movement profile acting on pile\n"
                     " - Analysis includes tip shear resistance for short pile or shaft\n"
                     " - Analysis includes tip moment resistance for short pile or shaft\n"
                     " - Analysis includes side resistance moment for short pile or shaft\n"
                     " - Compute pile-head foundation stiffness matrix  \n"
                     " - Compute push-over analysis of pile for specified deflections\n"
                     " - Compute buckling analysis of pile for specified loading\n\n"
                     "Output Options:\n - Output files use decimal commas to denote decimal symbols.\n"
                     " - Report only summary tables of pile-head deflection, maximum bending moment,\n"
                     "   and maximum shear force in output report file.\n"
                     " - p-y curves computed and reported at user-specified depths\n"
                     " - Print using narrow report formats\n"
                     "   (Note: Some output information is omitted from the narrow report formats)\n\n\n\n");
  // A nonzero tolerance is kept as given and no reset note is printed.
  EXPECT_DOUBLE_EQ(Run_Options.ConvergenceTolerance, 2.5e-5);
}

// A bending-properties-only run in generic units prints no unit name and skips the control,
// loading and option blocks.
TEST_F(Title_Page, Options_Of_A_Bending_Properties_Run_And_Generic_Units) {
  Run_Options.IUNITS = 3;
  Run_Options.i_Analysis_Type = 2;
  std::string out = Capture_Report([] { Write_Program_Options(); });
  EXPECT_EQ(out, Heading("Program Options and Settings") +
                     "Computational Options:\n - Compute nonlinear bending properties of pile only\n"
                     "Engineering Units Used for Data Input and Computations:\n"
                     "Output Options:\n - Output files use decimal points to denote decimal symbols.\n"
                     " - Print using wide report formats\n\n\n\n");
}

// In SI the reset value is 1e-6 in times 0.0254 m per inch, 2.54e-8 m, and the reset also happens
// for a bending-properties-only run.
TEST_F(Title_Page, SI_Tolerance_Reset_Is_The_Metric_Equal_Of_A_Millionth_Inch) {
  Run_Options.IUNITS = 2;
  Run_Options.i_Analysis_Type = 2;
  std::string out = Capture_Report([] { Write_Program_Options(); });
  EXPECT_NE(out.find("(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)\n\n"),
            std::string::npos);
  EXPECT_DOUBLE_EQ(Run_Options.ConvergenceTolerance, 1.0e-6 * 0.0254);
}

}  // namespace
