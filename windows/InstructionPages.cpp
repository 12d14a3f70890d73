#include "windows/InstructionPages.h"

#include "windows/AboutTexts.h"
#include "windows/InstructionColumns.h"

#include <QStringList>

namespace InstructionPages {
namespace {

// Two heading lines, then an empty line that the rule under the heading crosses.
QString heading() {
  return QString::fromLatin1(AboutTexts::kAppName) + QLatin1Char('\n') +
         QString::fromLatin1(AboutTexts::kDescription) + QStringLiteral("\n\n");
}

QString lines(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << QString::fromUtf8(text);
  return list.join(QLatin1Char('\n'));
}

}  // namespace

QString generalTestMode() {
  return heading() +
         lines({
             "Vantelo trains you to recognise the intervals of a series of notes by ear, the way melodic dictation does: "
             "it plays a random tone row, and you name every interval and every note you heard. It tells you how you are "
             "doing as you go.",
             // Lines 5 to 8 stand beside the picture of the mode buttons; the arrow follows line 7.
             "There are two ways to work:",
             "Practice Mode and Test Mode.",
             "For a test, choose Test here:",
             "",
             "Practice Mode (next page) marks every answer at once and offers aids. Test Mode marks nothing until you "
             "press \"Check\"; it then scores your answers in per cent and records your scores and times for the Stats "
             "window. You can switch modes at any time; each switch starts the statistics afresh.",
             "",
             "",  // the rule
             "Using Test Mode, step by step:",
             "1.  Tick the intervals you want to hear, and set the Number of Intervals and the Range (see \"Settings\").",
             "2.  Choose a Repeat setting and a Tempo.",
             "3.  Press \"New\" to make a tone row, then \"Play\" to hear it as often as you like. Return or the spacebar "
             "presses the highlighted button, so your hands can stay on the keyboard.",
             "4.  Enter the intervals in the upper row of pop-up menus, from left to right: \"+M3\" is a major third up, "
             "\"-P5\" a perfect fifth down.",
             "5.  Enter the notes in the lower row; the first note is given. Each note is judged against your previous "
             "note and the interval you entered, not the interval that was played, so one wrong interval does not spoil "
             "the rest of the row.",
             "6.  Press \"Check\". A right answer gets a check mark, a wrong one an empty box, and your score is shown in "
             "per cent.",
             "7.  Correct your answers and press \"Check\" again, as often as you need, until you reach 100 %. Every check "
             "counts in the statistics, and the time from \"New\" to your first 100 % is recorded. The Progress window "
             "scores the first check of each row, what you heard (see \"Progress Window\").",
             "8.  Once you have a score, the \"Stats\" button appears: it shows your results as graphs.",
             "",
             "Notes:  The keyboard makes no sound in Test Mode.  Rows are played with the instrument chosen in the sound "
             "list (see \"Sound\").",
         });
}

QString practiceMode() {
  return heading() +
         lines({
             // Lines 3 to 6 stand beside the picture of the mode buttons; the arrow follows line 4.
             "To practise, choose",
             "Practice with this button:",
             "every answer is then",
             "marked as you enter it.",
             "",
             "In Practice Mode each interval and note is marked the moment you choose it: a check mark means right, an "
             "empty box means wrong. There is no score, and nothing is recorded. Aids help you along:",
             "•  Click the keyboard to hear any note; tick \"Show Notes\" to see each note on it as it plays.",
             "•  The glowing buttons above the notes follow the playback; click one to hear its note again.",
             "•  Click the check box above an interval to hear the interval you chose, from your previous note.",
             "•  Tick \"Cheat\" to show the intervals of the row.",
             "",
             "",  // the rule
             "Using Practice Mode:",
             "1.  Set up the row as for a test: intervals, Number of Intervals, Range, Repeat and Tempo.",
             "2.  Press \"New\", then \"Play\".",
             "3.  Choose each interval and note. The boxes tell you at once whether you are right; change a wrong "
             "answer until it is ticked.",
             "4.  Use the aids as often as you like: replay single notes and intervals, or find them on the keyboard.",
             "5.  When you can name every interval and note without help, switch to Test Mode and see how you score.",
             "",
             "Tip:  start with a few intervals (seconds and thirds, for example), a small range and a slow tempo, and "
             "add more as your ear improves. Repeat settings above 0 let you hear each interval on its own.",
         });
}

void settings(InstructionColumns& c) {
  c.entry(QString(), QStringLiteral("The controls at the top of the main window set up each tone row."));
  c.gap();  // the rule
  c.entry(QStringLiteral("Intervals"),
          QStringLiteral("The twelve check boxes choose the interval sizes a row is made of, from the minor second "
                         "(m2) to the octave (P8). Each interval goes up or down at random. At least one interval must "
                         "be ticked to make a row."));
  c.gap();
  c.entry(QStringLiteral("All, None"), QStringLiteral("Tick all twelve intervals at once, or clear them all."));
  c.gap();
  c.entry(QStringLiteral("New"), QStringLiteral("Makes a new, random tone row from the ticked intervals (key N)."));
  c.gap();
  c.entry(QStringLiteral("No. of Intervals"),
          QStringLiteral("Sets how many intervals a row has: up to ten intervals (eleven notes)."));
  c.gap();
  c.entry(QStringLiteral("Range"), QStringLiteral("Sets how far a row may wander from middle C: Small keeps it within "
                                                  "two octaves, Large within six."));
  c.moveTo(15);  // level with the sharps picture
  c.entry(QStringLiteral("Enharmonics"), QStringLiteral("Chooses sharps or flats for note names:\n"
                                                        "click the switch to change. With flats, C# is named Db, and so "
                                                        "on."));
  c.gap();
  c.entry(QStringLiteral("Start on C"), QStringLiteral("When ticked, every new row begins on middle C."));
  c.gap();
  c.entry(QStringLiteral("Play"), QStringLiteral("Plays the row from the start (spacebar)."));
  c.gap();
  c.entry(QStringLiteral("Stop"), QStringLiteral("Stops the playback (spacebar while a row plays)."));
  c.gap();
  c.entry(QStringLiteral("Tempo"), QStringLiteral("Sets the playback speed, from 20 to 600 beats per minute; the "
                                                  "speed is shown in B.P.M. beside the slider."));
  c.gap();
  c.entry(QStringLiteral("Repeat"),
          QStringLiteral("At 0 the row is played straight through. At 1 each interval is played separately, its two "
                         "notes and then the next interval's; higher settings play each interval that many times "
                         "before going on."));
}

QString soundIntroduction() {
  return QStringLiteral(
      "Click a sound in the instrument list of the main window to choose it for playback. Some General MIDI "
      "sounds, mostly the effects at the end of the list, have no clear pitch and are of little use for ear training.");
}

void test(InstructionColumns& c) {
  c.entry(QString(), QStringLiteral("Test Mode scores your answers and records your progress."));
  c.gap(2);  // the rule
  c.entry(QStringLiteral("Practice"), QStringLiteral("Switches to Practice Mode: answers are marked at once and the "
                                                     "aids are on. The statistics start afresh."));
  c.gap();
  c.entry(QStringLiteral("Test"), QStringLiteral("Switches to Test Mode: answers are marked only when you press Check. "
                                                 "The statistics start afresh."));
  c.gap();
  c.entry(QStringLiteral("Check"), QStringLiteral("Marks and scores your answers. Correct them and check again until "
                                                  "you reach 100 %; every check is recorded."));
  c.gap();
  // Beside the picture of the Stats button: short lines.
  c.entry(QStringLiteral("Stats"), QStringLiteral("Appears after your first check.\n"
                                                  "Click it to open the Stats window,\n"
                                                  "which draws your results as graphs\n"
                                                  "(see the page \"Stats Window\")."));
  c.moveTo(17);  // under the rule
  c.entry(QStringLiteral("Read-outs"),
          QStringLiteral("Beside the Check button, in Test Mode:\n"
                         "Score:  the share of right answers at the last check, in per cent.\n"
                         "Time to 100%:  the time from New to the first check of the row that scored 100 %.\n"
                         "Average Score:  the average of all checks since Test Mode was chosen.\n"
                         "Average Time:  the average time to 100 % of the rows that reached it.\n"
                         "Running:  how many minutes Vantelo has been running."));
}

void help(InstructionColumns& c) {
  c.entry(QString(), QStringLiteral("These aids work only in Practice Mode; \"?\" and Mouse Tips work in both modes."));
  c.gap(2);  // the rule
  // Three empty lines for the picture of the Cheat display.
  c.entry(QStringLiteral("Cheat"), QStringLiteral("When ticked, the intervals of the row are shown in the box beside "
                                                  "it:\n\n\n\nListen first, then look!"));
  c.gap();
  c.entry(QStringLiteral("Show Notes"),
          QStringLiteral("When ticked, each note of the row is shown on the keyboard as it plays."));
  c.gap();
  c.entry(QStringLiteral("Actual Pitch"), QStringLiteral("Shows the notes on the keyboard where they sound."));
  c.gap();
  c.entry(QStringLiteral("Start on C"), QStringLiteral("Shows the notes moved so that the row always starts on middle C, "
                                                       "which makes its shape easy to follow."));
  c.gap();
  c.entry(QStringLiteral("?"), QStringLiteral("Shows these instructions."));
  c.gap();
  c.entry(QStringLiteral("Mouse Tips"),
          QStringLiteral("When ticked, resting the pointer on a control shows a help box that explains it. \"Turn "
                         "Mouse Tips ON\" in the Help menu does the same."));
  c.moveTo(28);  // under the picture of a help box
  c.entry(QStringLiteral("Help menu"), QStringLiteral("Opens the about box, the licence agreement and these "
                                                      "instructions, and switches the mouse tips."));
}

void statsWindow(InstructionColumns& c) {
  c.entry(QString(), QStringLiteral("The Stats window draws your Test Mode results as four graphs, the last 30 checks "
                                    "at a time, numbered from the first check since Test Mode was chosen."));
  c.moveTo(4);  // under the rule
  c.entry(QStringLiteral("Scores Graph"), QStringLiteral("The score of each check, from 0 to 100 %."));
  c.gap();
  c.entry(QStringLiteral("100% Time Graph"), QStringLiteral("The time each row took to reach 100 %, from 0 minutes at "
                                                            "the top to 10 at the bottom: faster times stand higher."));
  c.gap();
  c.entry(QStringLiteral("Av. Scores"), QStringLiteral("The running average of your scores."));
  c.gap();
  c.entry(QStringLiteral("Av. 100% Time"), QStringLiteral("The running average of your times to 100 %."));
  c.moveTo(14);  // under the rule
  c.entry(QStringLiteral("Grid Size"),
          QStringLiteral("Sets the spacing of the grid lines: 10, 20, 33.3 or 50 units, or no grid (Off)."));
  c.gap();
  c.entry(QStringLiteral("Ticks"), QStringLiteral("Draws a dot at every entry."));
  c.gap();
  c.entry(QStringLiteral("Color"), QStringLiteral("Colours the lines by result, green for excellent and red for poor; "
                                                  "without it they are black."));
  c.gap();
  c.entry(QStringLiteral("Shadow"), QStringLiteral("Draws a drop shadow behind the graph lines."));
  c.gap();
  c.entry(QStringLiteral("Straight"), QStringLiteral("Draws straight lines between the entries instead of curves."));
  c.gap();
  c.entry(QStringLiteral("Mouse #s"), QStringLiteral("When ticked, moving the mouse over a graph entry shows its exact "
                                                     "value."));
  c.gap();
  c.entry(QStringLiteral("?"), QStringLiteral("Opens these instructions at this page."));
  c.gap();
  c.entry(QStringLiteral("Close"), QStringLiteral("Closes the Stats window. Your results stay until you switch "
                                                  "modes."));
}

void progressWindow(InstructionColumns& c) {
  c.entry(QString(), QStringLiteral("The Progress window (Progress menu, Show Progress) draws the Test Mode checks "
                                    "kept from day to day, and lists the answers you confuse most."));
  c.gap();  // the rule
  c.entry(QStringLiteral("First checks"),
          QStringLiteral("A row's first check is what you heard. The checks after it, made once the marks showed what "
                         "to mend, are re-checks. Scores and confusions count first checks only, so mending a row does "
                         "not hide what you heard wrong."));
  c.gap();
  c.entry(QStringLiteral("Show"), QStringLiteral("Last 90 days: today and the 89 days before it. All time: every day "
                                                 "with checks."));
  c.gap();
  c.entry(QStringLiteral("Mean score"),
          QStringLiteral("The mean score of each day's first checks. Beside the graph: the mean over the days shown, and "
                         "how many re-checks your rows took on average to reach 100 %. A note scores as Check marks it: "
                         "right when it follows from your previous note and the interval you gave, so one wrong "
                         "interval does not spoil the rest of the row."));
  c.gap();
  c.entry(QStringLiteral("Mean time"), QStringLiteral("The mean time from New to 100 % of the rows that reached it, "
                                                      "mending included."));
  c.gap();
  c.entry(QStringLiteral("Checks"), QStringLiteral("How many times you pressed Check each day, re-checks included."));
  c.gap();
  c.entry(QStringLiteral("Intervals confused"),
          QStringLiteral("Each interval played against the interval you gave for it: \"+m6 answered as +M6: 3 of 8\" "
                         "means that 3 of your 8 answers to a +m6 named a +M6."));
  c.gap();
  c.entry(QStringLiteral("Notes confused"),
          QStringLiteral("Each note that sounded against the name you gave it, whatever your previous note was. This "
                         "is not the score's rule: after a wrong interval, the note that follows from it scores but "
                         "counts here as confused, and the note that truly sounded counts here as right but does not "
                         "score."));
  c.gap();
  c.entry(QStringLiteral("Last 30 days"),
          QStringLiteral("The trend of each confusion: how often you made it in the last 30 days against the days "
                         "before them in the span. More often or less often only when the change is unlikely to be "
                         "chance (a two-proportion test at 5 %), steady otherwise, too few answers under 10 answers "
                         "in either part; new when you never made it before, not played when the interval or note "
                         "did not come up lately."));
  c.gap();
  c.entry(QStringLiteral("Focus"),
          QStringLiteral("Progress menu (Alt+P, F): New brings what you got wrong lately back more often, both sides of a "
                         "confusion together. Under the lists, this window says why."));
}

}  // namespace InstructionPages
