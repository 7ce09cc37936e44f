// Report blocks of the moment-curvature analysis: concrete properties, the heading and column heads of
// a moment-curvature table, and the legend of the run messages.
#include <string>

#include "engine/state/options.h"
#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

namespace {

// Holds the four head cells of one report column: two title lines, then the unit cell for US
// customary runs and the unit cell for SI runs.
struct Column_Heading {
  const char* line1;
  const char* line2;
  const char* us;
  const char* si;
};

// Heading cells by column code 1..14 (code 9, the run messages, is written apart).
constexpr Column_Heading Column_Headings[15] = {
    {"", "", "", ""},
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"", "", "", ""},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "}};

// Clears every code slot, then writes the given codes in order from slot 1, so slots past the list
// stay 0 and are skipped when heads and rows are written.
void Set_Columns(std::initializer_list<int32_t> codes) {
  auto& mc = Moment_Curvature_Work;
  mc.MC_Column_Codes.Fill(0);
  int32_t i = 1;
  for (int32_t c : codes) mc.MC_Column_Codes[i++] = c;
}

}  // namespace

// Concrete properties of a concrete section before its moment-curvature tables.
void Write_Concrete_Properties() {
  const auto& w = Section_Work;
  // Steel sections get no concrete block at all, not even the heading.
  if (fn_Is_Steel_Section()) return;
  Write_Text_Line("");
  Write_Text_Line("Concrete Properties:");
  Write_Text_Line(std::string(20, '-'));
  Write_Text_Line("");
  // Sections with any other concrete model get the heading and nothing under it.
  if (w.ConcreteModel != Concrete_Model_Code::DefaultConcrete) return;
  Report_Stress_Line("Compressive Strength of Concrete", w.ConcreteStrengthWork);
  Report_Stress_Line("Modulus of Elasticity of Concrete", w.ConcreteModulus);
  Report_Stress_Line(fn_Reinforcement_Kind() == 2 ? "Modulus of Rupture of Concrete" : "Modulus of Rupture of Prestressed Concrete",
              w.ConcreteTensileStrength);
  Report_Real_Line("Compression Strain at Peak Stress", w.ConcretePeakStrain, "");
  Report_Real_Line("Tensile Strain at Fracture of Concrete", w.ConcreteCrackingStrain, "");
  Report_Real_Line("Maximum Coarse Aggregate Size", w.MaxAggregateSizeWork, w.UnitTextLength.View());
}

// Heading of one moment-curvature table and its column heads; chooses the columns of the rows.
// Reads: PrintSummaryOnly, PrintNarrowReport, PileSectionType, ReinforcementKind, the current thrust.
// Writes: MC_Column_Codes, i_MCColumnWidth, i_MCColumnGap.
void Write_Moment_Curvature_Header(int32_t mode, int32_t b_ElastoPlastic) {
  // In summary-only runs this returns before choosing columns, so MC_Column_Codes and the width
  // and gap keep whatever they held before.
  if (Option_Flags.PrintSummaryOnly) return;
  const auto& w = Section_Work;
  auto& mc = Moment_Curvature_Work;
  // The elastoplastic title takes precedence over mode; a mode other than 0, 1 or 2 writes no
  // title but still chooses the columns.
  if (b_ElastoPlastic == 1) {
    Write_Text_Line("");
    Write_Text_Line("Equivalent Elastoplastic (CALTRANS) Moment Curvature ");
    Write_Text_Line("");
  } else if (mode == 0 || mode == 1) {
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line("Axial Thrust Force = " + F(w.SectionThrustValues[w.i_CurrentThrust], 10, 3) + " " +
                    std::string(fn_Trim_Right(w.UnitTextForce.View())));
    Write_Text_Line("");
  } else if (mode == 2) {
    Write_Text_Line("Direction of Loading = " + F(w.LoadingAngles[1], 10, 3) + " degrees");
    Write_Text_Line("");
  }
  const int32_t kind = fn_Section_Kind(), rk = fn_Reinforcement_Kind();
  mc.MC_Column_Codes.Fill(0);
  // A narrow report shows the same five columns for every section kind.
  if (Option_Flags.PrintNarrowReport) {
    Set_Columns({1, 2, 3, 4, 9});
    mc.i_MCColumnWidth = 16;
    mc.i_MCColumnGap = 3;
  } else {
    mc.i_MCColumnWidth = 13;
    mc.i_MCColumnGap = 1;
    // The first matching branch wins. A combination that matches none, such as kind 6 with a
    // reinforcement kind other than 2, leaves every code 0, so only blank head lines are written.
    // Code 9 comes last in every list, so the run-message column closes each line.
    if ((kind == 1 || kind == 3) && rk == 2) Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9});
    else if ((kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 10 || kind == 11) && rk >= 3)
      Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9});
    else if (kind == 6 && rk == 2) Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 9});
    else if (kind == 7 || kind == 14 || kind == 15) Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9});
    else if (kind == 9 || kind == 16 || kind == 17) Set_Columns({1, 2, 3, 4, 12, 9});
    else if (kind == 12 || kind == 13) Set_Columns({1, 2, 3, 4, 5, 6, 13, 14, 8, 9});
  }
  Write_Moment_Curvature_Columns(b_ElastoPlastic);
}

// The five head lines of the columns chosen.
void Write_Moment_Curvature_Columns(int32_t b_ElastoPlastic) {
  const auto& mc = Moment_Curvature_Work;
  // Elastoplastic tables scan only slots 1 to 3. For the narrow list {1, 2, 3, 4, 9} this gives
  // curvature, moment and stiffness, with no depth or run-message column.
  const int32_t M = b_ElastoPlastic == 1 ? 3 : 14;
  const int32_t W = mc.i_MCColumnWidth, G = mc.i_MCColumnGap;
  const bool si = fn_Section_SI();
  for (int32_t line = 1; line <= 4; ++line) {
    // Of the two unit lines only one is written, so each table gets two title lines, one unit line
    // and the dash line.
    if (line == 3 && si) continue;
    if (line == 4 && !si) continue;
    for (int32_t i = 1; i <= M; ++i) {
      const int32_t code = mc.MC_Column_Codes[i];
      // The run-message head is a bare three-character cell with no width padding and no gap after
      // it.
      if (code == 9) {
        Sink_Put(Output_Report_File, line == 1 ? "Run" : line == 2 ? "Msg" : "   ");
      } else if (code >= 1 && code <= 14) {
        const Column_Heading& h = Column_Headings[code];
        Write_Column_Heading(line == 1 ? h.line1 : line == 2 ? h.line2 : line == 3 ? h.us : h.si, W);
        Write_Blanks(G);
      }
    }
    Write_Blank_Line();
  }
  for (int32_t i = 1; i <= M; ++i) {
    const int32_t code = mc.MC_Column_Codes[i];
    if (code == 9) Sink_Put(Output_Report_File, "---");
    else if (code >= 1 && code <= 14) {
      // Each column's dash run matches its width. For example, a wide table with nine columns
      // gives 8 × (13 + 1) + 3 = 115 characters.
      Sink_Put(Output_Report_File, std::string(static_cast<std::size_t>(W), '-'));
      Write_Blanks(G);
    }
  }
  Write_Blank_Line();
}

// Legend of the run-message letters after the tables of a section.
void Write_Run_Message_Definitions(int32_t mode) {
  // The legend is written only for mode 1.
  if (mode != 1 || Option_Flags.PrintSummaryOnly) return;
  // Steel sections can show only the yield message, so their legend lists Y alone.
  if (fn_Is_Steel_Section()) {
    Write_Text_Line("");
    Write_Text_Line("Definition of Run Messages:");
    Write_Text_Line("");
    Write_Text_Line("   Y = part of pipe section has yielded.");
    return;
  }
  for (const char* line : {"", "", "Definitions of Run Messages and Notes:", "--------------------------------------", "",  // 38 dashes
                           "  C = concrete in section has cracked in tension.",
                           "  Y = stress in reinforcing steel has reached yield stress.",
                           "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                           "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                           "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                           "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                           "      section depth.", "",
                           "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                           "Position of neutral axis is measured from edge of compression side of pile.",
                           "Compressive stresses and strains are positive in sign.",
                           "Tensile stresses and strains are negative in sign."})
    Write_Text_Line(line);
}

}  // namespace tavri
