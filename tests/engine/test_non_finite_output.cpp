// The first value that is not a finite number written to the report or the plot file is kept with its
// line (the report) or its record label (the plot file) and the report section; a value shown only in
// the runtime message file, a finite value and an empty line leave nothing; what a rewind of the report
// drops is forgotten.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/state/non_finite_output.h"
#include "engine/state/run_status.h"
#include "engine/state/shared_table.h"
#include "test_support.h"

namespace {

using namespace tavri;
using namespace tavri_test;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Placement_Case {
  const char* name;
  std::function<void()> write;
  Non_Finite_File file;  // None: nothing may be kept
  std::string line;      // the line or record label kept
  std::string heading;   // the report section kept
};

TEST(Non_Finite_Output, The_First_Value_Is_Kept_With_Its_Line_Or_Record) {
  const Placement_Case cases[] = {
      {"finite values everywhere",
       [] {
         Write_Value_Line("Pile length", 720.0, "in");
         Plot_Real(1e300);
         Plot_Label("Line 12: pile length (in)");
       },
       Non_Finite_File::None, "", ""},
      {"a report cell that is not a number, under its section heading",
       [] {
         Write_Section_Heading("Concrete Properties");
         Write_Value_Line("Tensile Strain at Fracture of Concrete", NaN);
       },
       Non_Finite_File::Report, "Tensile Strain at Fracture of Concrete = Not-a-Number", "Concrete Properties"},
      {"a value under a heading of two framed lines, named by both",
       [] {
         Write_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
         Write_Framed_Heading({"                 Computed Values of Pile Loading and Deflection",
                               "                   for Lateral Loading for Load Case Number 2"});
         Write_Value_Line("Maximum bending moment", -Inf, "in-lbs");
       },
       Non_Finite_File::Report, "Maximum bending moment = *********** in-lbs",
       "Computed Values of Pile Loading and Deflection for Lateral Loading for Load Case Number 2"},
      {"an infinite report cell in a table row",
       [] {
         Write_Real_Value(12.0, 12);
         Write_Real_Value(-Inf, 12);
         Write_Blank_Line();
       },
       Non_Finite_File::Report, "12.000000 ***********", ""},
      {"a plot record is named by its label",
       [] {
         Plot_Integer(7);
         Plot_Real(Inf);
         Plot_Label("Line 4acde : Num. M-EI-Crv Points, Section 1, Thrust 1");
       },
       Non_Finite_File::Plot, "Line 4acde : Num. M-EI-Crv Points, Section 1, Thrust 1", ""},
      {"a field made as text before it is written to the report",
       [] { Line("Maximum pile-head deflection = " + F(NaN, 15, 10) + " in"); },
       Non_Finite_File::Report, "Maximum pile-head deflection = *************** in", ""},
      {"a field in the exponent form made as text",
       [] { Line("Rotation of pile head = " + E(Inf, 12, 3) + " radians"); },
       Non_Finite_File::Report, "Rotation of pile head = ************ radians", ""},
      {"the iteration trace of the message file is not a result",
       [] {
         Sink_Put(Runtime_Message_File, "Y(top) =" + fn_Format_Exponent(NaN, 12, 4));
         Sink_End_Line(Runtime_Message_File);
         Sink_Real_Value(Runtime_Message_File, Inf, 12);
         Sink_End_Line(Runtime_Message_File);
         Write_Value_Line("Pile length", 720.0, "in");
       },
       Non_Finite_File::None, "", ""},
      {"only the first of two",
       [] {
         Write_Value_Line("First", Inf);
         Write_Value_Line("Second", NaN);
       },
       Non_Finite_File::Report, "First = ***********", ""},
      // A field made as text belongs to the line it is written on, not to an empty line ended in between.
      {"an empty line before the field is written",
       [] {
         const std::string field = F(Inf, 12, 3);
         Write_Blank_Line();
         Line("Value" + field);
       },
       Non_Finite_File::Report, "Value************", ""},
  };
  for (const Placement_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_All_Shared_Tables();
    Capture_Run_Files(c.write);
    const Non_Finite_Output_Type& n = Non_Finite_Output;
    EXPECT_EQ(n.b_Found, c.file != Non_Finite_File::None);
    EXPECT_EQ(fn_Non_Finite_Output_Found(), c.file != Non_Finite_File::None);
    if (c.file == Non_Finite_File::None) continue;
    EXPECT_EQ(n.File, c.file);
    EXPECT_EQ(std::string(n.Line.Trimmed()), c.line);
    EXPECT_EQ(std::string(n.Heading.Trimmed()), c.heading);
  }
}

// The report received while the input was read is dropped by a rewind: a value in it is gone too.
TEST(Non_Finite_Output, A_Rewind_Of_The_Report_Forgets_What_It_Dropped) {
  Reset_All_Shared_Tables();
  Capture_Run_Files([] {
    Write_Value_Line("Dropped", NaN);
    ASSERT_TRUE(fn_Non_Finite_Output_Found());
    Sink_Rewind(Output_Report_File);
    EXPECT_FALSE(fn_Non_Finite_Output_Found());
    Write_Value_Line("Kept", Inf);
  });
  EXPECT_EQ(std::string(Non_Finite_Output.Line.Trimmed()), "Kept = ***********");
}

// Runtime Error 53 names the value, its file and section, and sets status 253.
TEST(Non_Finite_Output, Runtime_Error_53_Names_The_Value) {
  Reset_All_Shared_Tables();
  const Run_Files_Text t = Capture_Run_Files([] {
    Write_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    Write_Value_Line("Axial Tension Load for Cracking of Concrete", -Inf, "kips");
    Raise_Non_Finite_Output_Error();
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 253);
  for (const std::string* text : {&t.report, &t.messages}) {
    EXPECT_TRUE(Contains(*text, "**** Runtime Error No. 53 ****\n\nA value written to the output report is not a "
                                "finite number.\n"))
        << *text;
    EXPECT_TRUE(Contains(Unwrapped(*text),
                         "Problem:  The first such value stands in the line \"Axial Tension Load for Cracking of "
                         "Concrete = *********** kips\" of the report section \"Computations of Nominal Moment "
                         "Capacity and Nonlinear Bending Stiffness\".\nSolution:  Check the magnitudes of the input "
                         "values from which this value is derived"))
        << *text;
    for (const std::string& line : Lines_Of(*text)) EXPECT_LE(line.size(), 90u) << line;
  }
}

}  // namespace
