#pragma once

#include "engine/CheckRecord.h"

#include <QDate>

#include <vector>

// How often each thing played was answered as each thing, per day: the material of the confusions.
// An interval is keyed by its signed semitones; a note by its pitch class (C = 0 … B = 11).
struct AnswerCount {
  enum class Kind { Interval, Note };
  QDate day;
  Kind kind = Kind::Interval;
  int asked = 0;  // what was played
  int given = 0;  // what the learner answered
  int count = 0;

  bool operator==(const AnswerCount&) const = default;
};

namespace AnswerTally {

// The answers of one check, counted: one entry per interval and per named note after the first
// (the first is given). An unanswered pop-up counts for nothing: it names nothing.
std::vector<AnswerCount> countAnswers(const CheckRecord& check);

// Adds `more` into `totals`, joining entries of the same day, kind, asked and given.
void merge(std::vector<AnswerCount>& totals, const std::vector<AnswerCount>& more);

}  // namespace AnswerTally
