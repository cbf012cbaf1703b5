/*
 * Holds the fixed table of thirteen listed formulas and the row captions, and looks them up by
 * 1-based formula number, row number or curve title. Each entry pairs an id and a kind with a row
 * count, a coefficient table and a constant, followed by caption, information and title texts. The
 * row count matches the last index its table fills: 19 for the long-series table, 15 for the coach
 * table and 10 elsewhere.
 */
#include "engine/formulas.h"

namespace trix {

namespace {

constexpr std::string_view kNscaInfo =
    "National Strength and Conditionning Association: Association américaine pour la condition "
    "physique et la force qui est à l'origine de travaux de recherche sur le maxi théorique pour "
    "le Developpé Couché (NSCA Bench), le Soulevé de Terre (NSCA Deadlift) et le Squat.";
constexpr std::string_view kNoInfo = "Cette information n'est pas disponible...";

// Multiplier and percentage tables; index 0 is unused.
using T = std::array<double, 20>;
constexpr T kBrzycki = {};  // closed form (kBrzyckiBase, kBrzyckiPerRep), no table
// Index n holds the coefficient for n reps, so kEpley[2] is 1.066. Entries past the last listed
// value are zero, from aggregate initialisation.
constexpr T kEpley = {0, 1, 1.066, 1.099, 1.132, 1.165, 1.198, 1.231, 1.264, 1.297, 1.33};
constexpr T kLander = {0, 1, 1.042, 1.072, 1.104, 1.137, 1.173, 1.211, 1.251, 1.294, 1.341};
constexpr T kNscaSquat = {0, 1, 1.0475, 1.13, 1.1575, 1.2, 1.242, 1.284, 1.326, 1.368, 1.41};
constexpr T kNscaBench = {0, 1, 1.035, 1.08, 1.115, 1.15, 1.18, 1.22, 1.255, 1.29, 1.325};
constexpr T kNscaDeadlift = {0, 1, 1.065, 1.13, 1.147, 1.164, 1.181, 1.198, 1.22, 1.232, 1.24};
constexpr T kThimonier = {0, 1, 1.05, 1.085, 1.117, 1.146, 1.172, 1.195, 1.215, 1.232, 1.246};
// Percentage tables fall below 1 from row 2 and come with a nonzero constant in their entry
// (1.02025 here, 1.01066 for the long series). Multiplier tables start at 1 and rise, with 0 as
// the constant.
constexpr T kBerger = {0, 1, 0.974, 0.949, 0.924, 0.898, 0.877, 0.855, 0.833, 0.811, 0.789};
constexpr T kMrUpper = {0, 1, 1.03, 1.06, 1.1, 1.13, 1.16, 1.2, 1.24, 1.28, 1.32};
constexpr T kMrLower = {0, 1, 1.02, 1.03, 1.05, 1.06, 1.08, 1.09, 1.11, 1.13, 1.15};
// The only table that fills all 19 rows, matching the 19 in its entry.
constexpr T kLongSeries = {0,     1,     0.943, 0.906, 0.881, 0.856, 0.831, 0.807, 0.786, 0.765,
                           0.744, 0.723, 0.703, 0.688, 0.675, 0.662, 0.65,  0.638, 0.627, 0.616};
constexpr T kPessimistic = {0, 1, 1.07, 1.12, 1.15, 1.18, 1.21, 1.24, 1.27, 1.3, 1.33};
// Fills rows 1..15 to match the 15 in the coach entry, leaving indices 16..19 at zero.
constexpr T kCoach = {0,     1,     1.057, 1.086, 1.116, 1.148, 1.179, 1.212,
                      1.247, 1.282, 1.318, 1.355, 1.393, 1.431, 1.471, 1.513};

using K = FormulaKind;
using F = FormulaId;

// Fields follow the order of Formula: id, kind, row count, table, constant, then the texts. The
// closed-form entry passes an all-zero table.
const std::array<Formula, kFormulaCount> kFormulas = {{
    {F::Brzycki, K::ClosedForm, 10, kBrzycki, 0, "BRYZCKI", "",
     "Matt Brzycki (coordonateur de l’université de Pinceton pour l’éducation physique) est une "
     "sommité dans le monde de l’entraînement en force, il est à l’origine d’un travail "
     "statistique colossal de recherche de corrélation entre la capacité à soulever un poids "
     "donné sur plusieurs répétitions et le maxi théorique qui en découle. En d’autres termes, il "
     "a trouvé, en 1993, le calcul permettant de trouver le maxi théorique à partir d’un nombre de "
     "répétitions effectué à un poids donné. Ce nombre de répétitions doit être inclus entre 2 et "
     "10 pour que le calcul soit valable, car au delà les composantes cardio-vasculaires "
     "commencent à prendre beaucoup d’importance.",
     "Courbe de la formule de Bryzcki", "Bryzcki", "", "BRYZCKI"},
    {F::Epley, K::Multiplier, 10, kEpley, 0, "EPLEY", "",
     "Il y a aussi la formule de Boyd Epley, qui date de 1985 et qui est plus adaptée aux athlètes "
     "ayant plus de fibres rapides et pratiquant plus les exercices avec peu de répétitions.\r\n"
     "\r\n"
     "Cette formule est facilement intégrable sous un tableur sous la forme suivante : "
     "=SOMME((case poids*case reps*0,033)+case poids).",
     "Courbe de la formule de Epley", "Epley", "", "EPLEY"},
    {F::Lander, K::Multiplier, 10, kLander, 0, "LANDER", "",
     "Il y a aussi, pour finir, la formule de J. Lander, datant elle aussi de 1985:\r\n"
     "Cette formule donne des résultats se situant entre ceux de Epley et Brzycki.\r\n"
     "\r\n"
     "Elle est facilement intégrable sous un tableur sous la forme suivante: =SOMME(case "
     "poids)/((1,013-(0,0267123*case reps)).",
     "Courbe de la formule de Lander", "Lander", "", "LANDER"},
    {F::NscaSquat, K::Multiplier, 10, kNscaSquat, 0, "NSCA", "squat", kNscaInfo,
     "Courbe de la formule de NCSA squat", "NSCA s.", "NSCA", "squat"},
    {F::NscaBench, K::Multiplier, 10, kNscaBench, 0, "NSCA", "bench", kNscaInfo,
     "Courbe de la formule de NSCA bench", "NSCA b.", "NSCA", "bench"},
    {F::NscaDeadlift, K::Multiplier, 10, kNscaDeadlift, 0, "NSCA", "deadlift", kNscaInfo,
     "Courbe de la formule de NSCA deadlift", "NSCA d.", "NSCA", "deadlift"},
    {F::Thimonier, K::Multiplier, 10, kThimonier, 0, "Thimonier", "", kNoInfo,
     "Courbe de la formule de Thimonier", "Thimonier", "", "Thimonier"},
    {F::Berger, K::Percentage, 10, kBerger, 1.02025, "Berger", "",
     "Berger a été le premier à étudier évaluer mathématiquement le Maxi Théorique, en 1963...",
     "Courbe de la formule de Berger", "Berger", "", "Berger"},
    {F::MauriceRidinUpper, K::Multiplier, 10, kMrUpper, 0, "M et R - H", "", kNoInfo,
     "Courbe de la formule de Maurice et Ridin - Haut du corps", "M et R (H)", "", "M  R - H"},
    {F::MauriceRidinLower, K::Multiplier, 10, kMrLower, 0, "M et R - B", "", kNoInfo,
     "Courbe de la formule de Maurice et Ridin - Bas du corps", "M et R (B)", "", "M R - B"},
    {F::LongSeries, K::Percentage, 19, kLongSeries, 1.01066, "Séries", "Longues",
     "Coefficients spécifiques à la musculation en général, plus qu'à la force athlétique.",
     "Courbe de la formule des Séries Longues", "S.Longues", "Séries", "Longues"},
    {F::Pessimistic, K::Multiplier, 10, kPessimistic, 0, "Pessimiste", "",
     "Estimations pessimistes", "Courbe de la formule Pessimiste", "Pessimiste", "", "Pessimiste"},
    {F::OnlineCoach, K::Multiplier, 15, kCoach, 0, "Coach", "en ligne", kCoachSiteName,
     "Courbe de la formule de Coach en ligne", "Coach", "", "Coach"},
}};

// Index 0 is empty so that a row number indexes the array directly. Row 1 is captioned "maxi th."
// rather than by a repetition count.
constexpr std::array<std::string_view, 20> kRowCaptions = {
    "",        "maxi th.", "2 reps",  "3 reps",  "4 reps",  "5 reps",  "6 reps",
    "7 reps",  "8 reps",   "9 reps",  "10 reps", "11 reps", "12 reps", "13 reps",
    "14 reps", "15 reps",  "16 reps", "17 reps", "18 reps", "19 reps"};

}  // namespace

// f is 1-based. at() throws std::out_of_range for 0 or for a number past the table instead of
// reading beyond it.
const Formula& formula(int f) { return kFormulas.at(static_cast<size_t>(f - 1)); }

// k indexes directly, with 0 giving the empty caption. A k above 19 throws std::out_of_range from
// at().
std::string_view rowCaption(int k) { return kRowCaptions.at(static_cast<size_t>(k)); }

// Linear search by exact text match. It returns the matching formula's id as an int, or 0 when no
// curve title matches.
int formulaForCurveTitle(std::string_view title) {
  for (const Formula& f : kFormulas)
    if (f.curveTitle == title) return static_cast<int>(f.id);
  return 0;
}

}  // namespace trix
