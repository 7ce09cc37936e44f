// The constant table of warning texts of the summary of warning messages, keyed by warning number.
//
// The texts are the summary's own: the lines a routine prints where a warning occurs may be worded
// differently, and several criteria record a warning without printing anything, relying on this table.
#include "report/warning_texts.h"

namespace tavri {

namespace {

// Builds one table entry at compile time from a warning number and the lines of its text, in the
// order given. Empty strings are stored as lines like any other, so the blank lines above and
// below a warning's text belong to the entry and are counted with it. Being constexpr, W runs
// while the table below is built, not at run time.
constexpr Warning_Text_Entry W(int32_t number, std::initializer_list<std::string_view> lines) {
  Warning_Text_Entry e;
  e.Number = number;
  // Line_Count serves both as the slot for the next line and as the running count. Each pass
  // stores the line at the current count and then steps the count by one, so after the loop the
  // count has grown by exactly the number of lines passed. For example, W(330, {a, b, ""}) fills
  // three slots in order and raises Line_Count by three. at() checks each index against the size
  // of Lines, so an entry cannot be given more lines than Lines can hold.
  for (std::string_view line : lines) e.Lines.at(static_cast<std::size_t>(e.Line_Count++)) = line;
  return e;
}

// The shared banner line that many entries name by this constant. Some entries spell out a
// different banner in full, such as "***** Warning *****" or "**** Warning - Possible Input Data
// Error ****". Changing Warn therefore changes only the entries that use it.
constexpr std::string_view Warn = "**** Warning ****";

// std::array takes its element count from the initializer list, so the table's size is the number
// of W(...) entries written here. The string_views refer to string literals, which last for the
// whole program, so references handed out by fn_Warning_Text stay valid. Entries must stay in
// strictly ascending order of their numbers. The three-digit numbers come first and the four-digit
// numbers from 3020 follow, because 400 is smaller than 3020.
constexpr std::array Warning_Texts = {
    W(302, {"", Warn, "", "An unreasonable value was input for friction angle has been specified",
            "for a soil layer defined using the sand criteria. The input value is",
            "either smaller than 20 degrees or higher than 48 degrees. The input",
            "data should be checked for correctness.", ""}),
    W(303, {Warn, "", "An unreasonable value was input for friction angle has been specified for a",
            "soil layer defined using the API sand criteria. The input value is either",
            "smaller than 20 degrees or higher than 48 degrees. The input data should",
            "be checked for correctness.", ""}),
    W(305, {"***** Warning *****", "", "Too many values were calculated for moment-curvature.",
            "This may indicate that the pile is too weak or is under-reinforced,",
            "where all reinforcing steel has yielded. Please examine your input",
            "data and increase the amount of steel reinforcement if necessary."}),
    W(306, {"", "Warning - Negative values of bending moment were computed in nonlinear EI computations.",
            "This may indicate that the pile is too weak or is under-reinforced and that all reinforcing steel",
            "has yielded.",
            "Please examine your input data and increase the amount of steel reinforcement if necessary.", ""}),
    W(307, {"", "", "**** Warning - POSSIBLE INPUT ERROR ****", "",
            "The input data for nonlinear bending appears to be have been input incorrectly.",
            "The program assumes that only positive values and increasing values of",
            "bending moment are input to the program. All interpolation for nonlinear",
            "bending stiffness is based on the absolute value of computed bending",
            "moment. Thus, negative values of bending moment should not be input.", "", ""}),
    W(308, {"", Warn, "", "This warning is for an input value for uniaxial compressive strength that",
            "has been specified for a soil defined using the vuggy limestone criteria.",
            "The input value is outside of the range of 1,000 to 2,500 psi",
            "(6,895 to 17,237 kPa) which were used in actual field tests",
            "on which this theory is based. Higher or lower values may be applicable",
            "but the user is warned about the theoretical and testing limitations.", ""}),
    W(309, {"", Warn, "", "An unreasonable input value for uniaxial compressive strength has been",
            "specified for a soil defined using the vuggy limestone criteria. The input",
            "value is less than 1,000 psi. Please check your input data for", "correctness.", ""}),
    W(310, {"", Warn, "", "An unreasonable input value for uniaxial compressive strength has been",
            "specified for a soil defined using the vuggy limestone criteria. The input",
            "value is greater than 2,000 psi. Please check your input data for", "correctness.", ""}),
    W(311, {"", Warn, "", "An unreasonable input value for uniaxial compressive strength has been",
            "specified for a soil defined using the vuggy limestone criteria. The input",
            "value is less than 3,447 kPa. Please check your input data for", "correctness.", ""}),
    W(312, {"", Warn, "", "An unreasonable input value for uniaxial compressive strength has been",
            "specified for a soil defined using the vuggy limestone criteria. The input",
            "value is greater than 6,894 kPa. Please check your input data for", "correctness.", ""}),
    W(315, {"", "***** Warning *****", "", "Computed pile deflection has exceeded the failure deflection for the",
            "vuggy limestone criteria for one or more of the loading cases analyzed.",
            "Please check the computed output for both deflection and bending", "moment.", ""}),
    W(316, {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than",
            "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
            "Please check your input data for accuracy.", ""}),
    W(317, {"**** Warning - Possible Input Data Error ****", "",
            "The input value for k_rm used by the weak rock criteria is greater than",
            "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
            "Please check your input data for accuracy.", ""}),
    W(318, {"", Warn, "", "The pile deflection is less than 1.0E-14. Tavri used the limiting value",
            "of soil modulus when computing the p-y curve for soft clay.", ""}),
    W(330, {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength",
            "          for massive rock appears to be outside the usual range of values.", ""}),
    W(331, {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength",
            "          for massive rock appears to be outside the usual range of values.", ""}),
    W(351, {"", "**** Warning - Possible Input Data Error ****", "",
            "Values entered for effective unit weights of soil were outside", "the limits of 20 pcf to 140 pcf",
            "The input data for effective unit weight may be erroneous. Please check your data.", ""}),
    W(352, {"", "**** Warning - Possible Input Data Error ****", "",
            "Values entered for effective unit weights of soil were outside", "the limits of 3.15 kN/m3 to 22 kN/m3.",
            "The input data for effective unit weight may be erroneous. Please check your data.", ""}),
    W(353, {"", Warn, "", "Values of effective unit weight cannot be checked because",
            "generic units have been selected.", ""}),
    W(354, {"**** Warning - Possible Modelling Error ****", "",
            "The depth of this liquefied sand layer is deeper than the recommended depth",
            "limit of 6 meters for using the p-y criteria for liquefied sand.",
            "Please consult the Tavri Technical Manual for additional background",
            "information regarding limitations on the use of the liquefied sand criteria.", ""}),
    W(355, {"", "**** Warning - Possible Design Error ****", "",
            "Maximum moment capacity was reached at maximum compressive strains that are",
            "smaller than 0.003. This usually indicates that the pile section is under-",
            "reinforced. The user should carefully examine the moment-curve results to",
            "determine if additional reinforcement or higher prestressing force is needed",
            "to achieve the necessary moment capacity.", ""}),
    W(356, {"WARNING:  The maximum compression loading specified for the pile buckling",
            "          analysis exceeds the structural capacity of the pile. The maximum",
            "          compression loading has been reduced to the axial compression",
            "          capacity of the pile.", ""}),
    W(357, {"WARNING:  No pile buckling capacity is estimated from the trials of the pile",
            "          buckling analysis. Revise the range of compression loading or the",
            "          number of trials of the buckling analysis.", ""}),
    W(400, {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
            "This warning message is provided to alert the user that one or more of",
            "LRFD load cases has overloaded the moment capacity of the pile."}),
    W(3020, {Warn, "", "The input value for friction angle is either smaller than 29 degrees or",
             "higher than 41 degrees and no value of k has been specified for a soil layer",
             "defined using the sand criteria. Program will assume an internal default value,",
             "for k, but the friction angle is outside the range of data available.",
             "Please check your input data for correctness.", ""}),
    W(3030, {Warn, "", "The input value for friction angle is either smaller than 29 degrees or",
             "higher than 41 degrees and no value of k has been specified for a soil layer",
             "defined using the API sand criteria. Program will assume an internal default value,",
             "for k, but the friction angle is outside the range of data available.",
             "Please check your input data for correctness.", ""}),
    W(3041, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a soil",
             "defined using the soft clay criteria. The input value is greater than 1250 psf.",
             "Please check your input data for correctness.", ""}),
    W(3042, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a soil",
             "defined using the soft clay criteria. The input value is greater than 59.85 kPa.",
             "Please check your input data for correctness.", ""}),
    W(3051, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay with free water criteria. The input value is",
             "less than 500 psf. Please check your input data for correctness.", ""}),
    W(3052, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay with free water criteria. The input value is",
             "greater than 8000 psf. Please check your input data for", "correctness.", ""}),
    W(3053, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay with free water criteria. The input value is",
             "less than 23.94kPa. Please check your input data for correctness.", ""}),
    W(3054, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay with free water criteria. The input value is",
             "greater than 383.04 kPa. Please check your input data for correctness.", ""}),
    W(3061, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria. The input value is",
             "less than 500 psf. Please check your input data for correctness.", ""}),
    W(3062, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria. The input value is",
             "greater than 8000 psf. Please check your input data for correctness.", ""}),
    W(3063, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria. The input value is",
             "less than 23.94 kPa. Please check your input data for correctness.", ""}),
    W(3064, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria. The input value is",
             "greater than 383.04 kPa. Please check your input data for correctness.", ""}),
    W(3071, {"", Warn, "", "An unreasonable input value for compressive strength has been specified",
             "for a soil defined using the weak rock criteria. The input value is less",
             "than 100 psi. Please check your input data for correctness.", ""}),
    W(3072, {"", Warn, "", "An unreasonable input value for unconfined compressive strength has been",
             "specified for a soil defined using the weak rock criteria. The input value",
             "is greater than 500 psi. Please check your input data for correctness.", ""}),
    W(3073, {"", Warn, "", "An unreasonable input value for unconfined compressive strength has been",
             "specified for a soil defined using the weak rock criteria. The input value",
             "is less than 689.5 kPa. Please check your input data for correctness.", ""}),
    W(3074, {"", Warn, "", "An unreasonable input value for unconfined compressive strength has been",
             "specified for a soil defined using the weak rock criteria. The input value",
             "is greater than 3447.5 kPa. Please check your input data for correctness.", ""}),
    W(3091, {Warn, "", "An unreasonable input value for compressive strength of concrete has been",
             "specified. The input value is either smaller than 2,000 psi or larger than",
             "8,000 psi. Please check your input for correctness.", ""}),
    W(3092, {Warn, "", "An unreasonable input value for compressive strength of concrete has been",
             "specified. The input value is either smaller than 13,790 kPa or larger",
             "than 55,160 kPa. Please check your input for correctness.", ""}),
    W(3101, {Warn, "", "An unreasonable input value for modulus of elasticity  has been specified",
             "for the reinforcing steel. The input value is either smaller than",
             "27,500,000 psi or larger than 30,500,000 psi. Please check your input", "for correctness.", ""}),
    W(3102, {Warn, "", "An unreasonable input value for modulus of elasticity  has been specified",
             "for the reinforcing steel. The input value is either smaller than",
             "189,600,000 kPa or larger than 210,300,000 kPa. Please check your", "input for correctness.", ""}),
    W(3111, {Warn, "", "An unreasonable input value for yield strength of reinforcing steel has been",
             "specified. The input value is either smaller than 38,000 psi or larger than",
             "80,000 psi. Please check your input for correctness.", ""}),
    W(3112, {Warn, "", "An unreasonable input value for yield strength of reinforcing steel has been",
             "specified. The input value is either smaller than 262,000 kPa or larger",
             "than 551,600 kPa. Please check you input for correctness.", ""}),
    W(3121, {Warn, "", "An unreasonable input value for concrete cover thickness has been specified.",
             "The input value is either smaller than 0.8 inches or larger than 6 inches.",
             "Please check your input for correctness.", ""}),
    W(3122, {Warn, "", "An unreasonable input value for concrete cover thickness has been specified.",
             "The input value is either smaller than 0.02 meters or larger than 0.16 meters.",
             "Please check your input for correctness.", ""}),
    W(3261, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria using k.",
             "The input value is less than 500 psf.", "Please check your input data for correctness.", ""}),
    W(3262, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria using k.",
             "The input value is greater than 8,000 psf.", "Please check your input data for correctness.", ""}),
    W(3263, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria using k.",
             "The input value is less than 23.94 kPa.", "Please check your input data for correctness.", ""}),
    W(3264, {"", Warn, "", "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria using k.",
             "The input value is greater than 383.04 kPa.", "Please check your input data for correctness.", ""}),
};

// Compares each entry only with the one before it. A table with fewer than two entries passes
// trivially. The comparison uses <=, so a repeated number fails just as an out-of-order one does.
// For example, ...315, 316... passes, while ...316, 316... or ...316, 315... returns false.
constexpr bool Numbers_Ascend() {
  // Walking neighbouring pairs is enough here, because strict ascent between every pair implies
  // strict ascent across the whole table.
  for (std::size_t i = 1; i < Warning_Texts.size(); ++i)
    if (Warning_Texts[i].Number <= Warning_Texts[i - 1].Number) return false;
  return true;
}
// Checked while compiling, so an entry inserted out of order or with a reused number stops the
// build instead of producing a table with two entries for one number. Since numbers are unique,
// fn_Warning_Text_Index can return the first match without checking for others.
static_assert(Numbers_Ascend(), "warning texts are kept in ascending order of their numbers, without repeats");
// Pins the entry count. Adding or removing a W(...) entry also means changing this 52, and the
// count reported by fn_Number_Of_Warning_Texts changes with it.
static_assert(Warning_Texts.size() == 52);

}  // namespace

// Maps a warning number to its 1-based position in the table by a linear search from the front.
// The result is 0 when no entry has that number. That 0 is the one value fn_Warning_Text treats as
// out of range at the low end, so the two functions can be chained without a separate check.
int32_t fn_Warning_Text_Index(int32_t n) {
  // The position is returned as i + 1, counting from one. For example, 302 is the first entry and
  // gives 1, 303 gives 2, and 3264, the last of 52, gives 52. A number between entries, such as
  // 304 or 3021, matches nothing.
  for (std::size_t i = 0; i < Warning_Texts.size(); ++i)
    if (Warning_Texts[i].Number == n) return static_cast<int32_t>(i + 1);
  // Reached for any number not in the table, including negative numbers and zero.
  return 0;
}

// Returns the entry at a 1-based position, as produced by fn_Warning_Text_Index. Any index outside
// 1 to 52 yields a default-constructed entry instead of reading past the array. This means
// fn_Warning_Text(fn_Warning_Text_Index(n)) always returns a usable reference, even for a warning
// number the table lacks.
const Warning_Text_Entry& fn_Warning_Text(int32_t index) {
  // A function-local static, so it is built once and outlives every caller. Returning a reference
  // to it is therefore as lasting as returning a reference into the table. Its contents are those
  // of a default-constructed Warning_Text_Entry.
  static const Warning_Text_Entry none{};
  // The lower test catches the 0 returned for unknown numbers as well as any negative index. The
  // upper test compares against the size cast to int32_t, so index 53 or more falls back to the
  // default entry, while index 52 still reaches the last entry.
  if (index < 1 || index > static_cast<int32_t>(Warning_Texts.size())) return none;
  // Converts the 1-based index to the array's 0-based position. For example, index 1 reads
  // Warning_Texts[0] (number 302), and index 52 reads Warning_Texts[51] (number 3264).
  return Warning_Texts[static_cast<std::size_t>(index - 1)];
}

// The number of entries, 52 as the static_assert above fixes it. Callers that walk the whole table
// can pass every index from 1 up to this value to fn_Warning_Text, and each call reaches a real
// entry rather than the default one.
int32_t fn_Number_Of_Warning_Texts() { return static_cast<int32_t>(Warning_Texts.size()); }

}  // namespace tavri
