#pragma once

// The application's name, description and attribution, as the about box and the instructions show them.
namespace AboutTexts {

inline constexpr char kAppName[] = "Vantelo (Z.O.R.V.)";
inline constexpr char kDescription[] = "Improves Aural Recognition of Intervals in a Series.";
inline constexpr char kCredits[] = "Available for both PC and Mac.";
inline constexpr char kAppCopyrightPrefix[] = "Copyright \u00A9 2005-2024, ";
inline constexpr char kAppAuthorName[] = "Tomas Brenk";
inline constexpr char kAppHomePageString[] = "Email the author";
inline constexpr char kAuthorEmail[] = "vantelo@brenk-music.example";

}  // namespace AboutTexts
