// The first blocks of the output report: the title banner with the files of the run, the date and
// time of the analysis, and the list of program options and settings.
#include <algorithm>
#include <string>

#include "engine/output.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "report/report_clock.h"
#include "report/report_internal.h"

namespace tavri {

namespace {

// A banner line starting at column 41 - L/2.
void Centred(std::string_view text) {
  Write_Blanks(static_cast<int32_t>(40 - text.size() / 2));
  Line(text);
}

}  // namespace

// ---- title page --------------------------------------------------------------------------------------

// Writes a long text in lines of 80 characters: the first always, the next two and the last 16
// characters only where they are not blank.
// Reads: nothing.  Writes: report lines.  Raises: nothing.
void Write_Long_Name(std::string_view name) {
  std::string_view t = fn_Trim_Right(name.substr(0, std::min<std::size_t>(name.size(), Name_Length)));
  auto piece = [&](std::size_t from, std::size_t length) {
    return from < t.size() ? t.substr(from, length) : std::string_view{};
  };
  Line(piece(0, 80));
  for (std::size_t from : {std::size_t{80}, std::size_t{160}}) {
    std::string_view p = piece(from, 80);
    if (!fn_Trim(p).empty()) Line(p);
  }
  std::string_view last = fn_Trim_Right(piece(240, 16));
  if (!fn_Trim(last).empty()) Line(last);
}

// Title banner and the list of the run's files, to the report and the runtime message file.
// Reads: Job_Texts, Option_Flags.PrintNarrowReport.  Writes: report and message lines.  Raises: nothing.
void Write_Title_Page() {
  const Job_Texts_Type& j = Job_Texts;
  const bool narrow = Option_Flags.PrintNarrowReport;
  const std::string rule(80, '=');

  Sink_End_Line_If_Open_Row(Output_Report_File);
  Line(rule);
  Empty_Lines();
  Centred("Tavri for Windows, Version " + std::string(fn_Trim_Right(j.VersionText.View())));
  Empty_Lines();
  Centred("Analysis of Individual Piles and Drilled Shafts");
  Centred("Subjected to Lateral Loading Using the p-y Method");
  Line(rule);
  Empty_Lines();

  Write_Section_Heading("Files Used for Analysis");
  const std::string_view names[4] = {j.InputDataFileName.View(), j.OutputReportFileName.View(),
                                     j.PlotOutputFileName.View(), j.RuntimeMessageFileName.View()};
  Path_Parts parts[4];
  for (int k = 0; k < 4; ++k) parts[k] = fn_Split_Path(names[k]);
  const std::string& directory = parts[0].Directory;

  if (!narrow) {
    const std::string_view label[4] = {"Name of input data file:      ", "Name of output report file:   ",
                                       "Name of plot output file:     ", "Name of runtime message file: "};
    Line("Path to file locations:");
    Line(directory);
    for (int k = 0; k < 4; ++k) {
      Empty_Lines();
      Line(label[k]);
      Line(parts[k].Name + parts[k].Extension);
    }
    Empty_Lines(2);
  } else {
    Message("File Path and Names Used for Analysis:");
    const std::string_view label[4] = {"Name of the input data file:      ", "Name of the output report file:   ",
                                       "Name of the plot output file:     ", "Name of the runtime message file: "};
    Line("Path to file locations on this computer:");
    Write_Long_Name(directory);
    Empty_Lines();
    for (int k = 0; k < 4; ++k) {
      Line(label[k]);
      Write_Long_Name(parts[k].Name + parts[k].Extension);
      if (k < 3) Empty_Lines();
    }
  }

  // The copy in the runtime message file; its drive and directory are those of the message file.
  const Path_Parts& own = parts[3];
  if (!narrow) {
    Message("File Path and Names Used for Analysis:");
    Message("");
    Message("Path to file locations:       ");
  } else {
    Message("");
    Message("Path to file locations on this computer:       ");
  }
  Message(own.Drive + own.Directory);
  const std::string_view message_label[2][4] = {
      {"Name of input data file:      ", "Name of output report file:  ", "Name of plot output file:     ",
       "Name of runtime message file: "},
      {"Name of the input data file:      ", "Name of the output report file:  ", "Name of the plot output file:     ",
       "Name of the runtime message file: "}};
  for (int k = 0; k < 4; ++k) {
    Message("");
    Message(message_label[narrow ? 1 : 0][k]);
    Message(parts[k].Name + parts[k].Extension);
  }
  Message("");
  Message("");
}

// ---- date and time -------------------------------------------------------------------------------------

// The date and time of the analysis, from the calendar clock.
// Reads: the calendar clock.  Writes: report lines.  Raises: nothing.
void Write_Date_And_Time() {
  static constexpr std::string_view Months[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                  "July",    "August",   "September", "October", "November", "December"};
  const Calendar_Time t = fn_Calendar_Now();
  Write_Section_Heading("Date and Time of Analysis");
  if (t.Month < 1 || t.Month > 12) return;
  Output_Sink& r = Output_Report_File;
  Sink_Put(r, std::string(15, ' ') + "Date:  ");
  Sink_Put(r, Months[t.Month - 1]);
  Sink_Put(r, " ");
  Sink_Put(r, fn_Int_Text(t.Day));
  Sink_Put(r, ", ");
  Sink_Put(r, fn_Format_Integer(t.Year, 4));
  Sink_Pad_To_Column(r, 50);
  Sink_Put(r, "Time:  " + fn_Format_Integer(t.Hour, 2) + ":");
  auto two_digits = [](int32_t v) {
    std::string s = fn_Format_Integer(v, 2);
    if (s[0] == ' ') s[0] = '0';
    return s;
  };
  Sink_Put(r, two_digits(t.Minute) + ":" + two_digits(t.Second));
  Sink_End_Line(r);
  Empty_Lines(2);
}

// ---- program options -------------------------------------------------------------------------------------

namespace {

void Write_Computational_Options(bool lrfd, bool ei_only) {
  Line("Computational Options:");
  if (!lrfd && !ei_only) Line(" - Conventional Analysis");
  if (lrfd) Line(" - Use Load and Resistance Factors (LRFD) in computations");
  if (ei_only) Line(" - Compute nonlinear bending properties of pile only");
}

void Write_Engineering_Units() {
  Line("Engineering Units Used for Data Input and Computations:");
  if (fn_Is_US()) {
    Line(" - US Customary System Units (pounds, feet, inches)");
    Empty_Lines();
  } else if (fn_Is_SI()) {
    Line(" - International System Units (kilonewtons, meters, millimeters)");
    Empty_Lines();
  }
}

// Iteration limit, convergence tolerance, deflection limit and number of pile increments.
void Write_Analysis_Controls(const Run_Options_Type& o) {
  const std::string unit_length(fn_Unit_Length());
  Line("Analysis Control Options:");
  Write_Text_Value_Line(" - Maximum number of iterations allowed", fn_Format_Integer(o.IterationsLimit, 12));
  Write_Text_Value_Line(" - Deflection tolerance for convergence", E(o.ConvergenceTolerance, 12, 4) + " " + unit_length);
  Write_Text_Value_Line(" - Maximum allowable deflection", F(o.MaxDeflectionLimit, 12, 4) + " " + unit_length);
  Write_Text_Value_Line(" - Number of pile increments", fn_Format_Integer(Pile_Geometry.NumberPileIncrements, 12));
  Empty_Lines();
}

void Write_Loading_Type(const Run_Options_Type& o, const Option_Flags_Type& f) {
  Line("Loading Type and Number of Cycles of Loading:");
  if (f.b_CyclicLoading) {
    Line(" - Cyclic loading specified");
    Write_Text_Value_Line(" - Number of cycles of loading", fn_Format_Integer(fn_Truncated(o.NumCycles), 12) + " cycles ");
  } else {
    Line(" - Static loading specified");
    Empty_Lines();
  }
}

// One line of an option that is either used or not selected.
void Either(bool on, std::string_view yes, std::string_view no) { Line(on ? yes : no); }

// The p-y modifiers, layering correction, loads along the pile, tip and side resistances and the
// special analyses the run includes.
void Write_Analysis_Switches(const Option_Flags_Type& f) {
  Either(f.UsePYModifiers, " - Analysis uses p-y modification factors for p-y curves",
         " - Use of p-y modification factors for p-y curves not selected");
  if (f.UseLayeringCorrection) {
    Line(" - Analysis uses layering correction (Method of Georgiadis)");
    if (!f.UseinSoilsofSameType) Line(" - Layering correction is not computed if soil above is of same type");
  } else {
    Line(" - Use of layering correction not selected");
  }
  if (f.UseDistributedLoadingONE) Line(" - Analysis includes loading by one distributed lateral load acting on pile");
  if (f.UseDistributedLoadingALL)
    Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
  if (!f.UseDistributedLoadingONE && !f.UseDistributedLoadingALL) Line(" - No distributed lateral loads are entered");
  if (f.UseSoilMovementONE) Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
  if (f.UseSoilMovementALL)
    Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
  if (!f.UseSoilMovementONE && !f.UseSoilMovementALL)
    Line(" - Loading by lateral soil movements acting on pile not selected");
  Either(f.UseTipShear, " - Analysis includes tip shear resistance for short pile or shaft",
         " - Input of shear resistance at the pile tip not selected");
  Either(f.UseTipMoment, " - Analysis includes tip moment resistance for short pile or shaft",
         " - Input of moment resistance at the pile tip not selected");
  Either(f.UseSideResistanceMoment, " - Analysis includes side resistance moment for short pile or shaft",
         " - Input of side resistance moment along pile not selected");
  Either(f.ComputeKmatrix, " - Compute pile-head foundation stiffness matrix  ",
         " - Computation of pile-head foundation stiffness matrix not selected");
  Either(f.ComputePushover, " - Compute push-over analysis of pile for specified deflections",
         " - Push-over analysis of pile not selected");
  Either(f.ComputePileBuckling, " - Compute buckling analysis of pile for specified loading",
         " - Buckling analysis of pile not selected");
  Empty_Lines();
}

// Decimal symbol, extent of the printed results, p-y curves at given depths and report width.
void Write_Output_Options(const Run_Options_Type& o, const Option_Flags_Type& f, bool ei_only) {
  Line("Output Options:");
  Either(fn_Trim_Right(Job_Texts.DecimalSymbol.View()) == "COMMA",
         " - Output files use decimal commas to denote decimal symbols.",
         " - Output files use decimal points to denote decimal symbols.");
  if (!ei_only) {
    if (f.PrintSummaryOnly) {
      Line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
      Line("   and maximum shear force in output report file.");
    } else {
      Line(" - Values of pile-head deflection, bending moment, shear force, and ");
      Line("   soil reaction are printed for full length of pile.");
      Write_Text_Value_Line(" - Printing Increment (nodal spacing of output points)", fn_Int_Text(o.PrintIncrement));
    }
    Either(PY_Output_Depth_Table.PYOutputMode != 0, " - p-y curves computed and reported at user-specified depths",
           " - No p-y curves to be computed and reported for user-specified depths");
  }
  if (f.PrintNarrowReport) {
    Line(" - Print using narrow report formats");
    Line("   (Note: Some output information is omitted from the narrow report formats)");
  } else {
    Line(" - Print using wide report formats");
  }
}

// A tolerance of zero (the option not given) could never be met: the default of 0.000001 inch
// (2.54E-08 m) replaces it, with a note.
void Reset_Zero_Convergence_Tolerance(Run_Options_Type& o) {
  if (o.ConvergenceTolerance > 0.0) return;
  if (fn_Is_US()) {
    o.ConvergenceTolerance = 1.0e-6;
    Line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
    Empty_Lines();
  } else if (fn_Is_SI()) {
    o.ConvergenceTolerance = 2.54e-8;
    Line("(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)");
    Empty_Lines();
  }
}

}  // namespace

// Lists the options and settings of the run; a convergence tolerance that is not positive is replaced
// by the default of 0.000001 inch (2.54E-08 m) and a note says so.
// Reads: Run_Options, Option_Flags, Job_Texts.DecimalSymbol, Pile_Geometry.NumberPileIncrements,
//        PY_Output_Depth_Table.PYOutputMode, Unit_Labels.UnitLength.
// Writes: Run_Options.ConvergenceTolerance (reset only); report lines.  Raises: nothing.
void Write_Program_Options() {
  Run_Options_Type& o = Run_Options;
  const Option_Flags_Type& f = Option_Flags;
  const bool ei_only = o.i_Analysis_Type == i_EI_Only_Code;

  Write_Section_Heading("Program Options and Settings");
  Write_Computational_Options(f.UseLRFD, ei_only);
  Write_Engineering_Units();
  if (!ei_only) {
    Write_Analysis_Controls(o);
    Write_Loading_Type(o, f);
    Write_Analysis_Switches(f);
  }
  Write_Output_Options(o, f, ei_only);
  Reset_Zero_Convergence_Tolerance(o);
  Empty_Lines(3);
}

}  // namespace tavri
