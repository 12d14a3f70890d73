/*
 * Combines several output factories into one that tries each in order on the same source and
 * returns the first output that opens.
 */
#include "sound/OutputFallback.h"

#include <QStringList>

AudioOutputFactory firstOutputThatOpens(std::vector<AudioOutputFactory> choices) {
  return [choices = std::move(choices)](AudioSource& source, QString* failure) -> std::unique_ptr<AudioOutput> {
    QStringList reasons;
    for (const AudioOutputFactory& choice : choices) {
      QString reason;
      if (std::unique_ptr<AudioOutput> output = choice(source, &reason)) return output;
      reasons << reason;
    }
    // With no choices this gives null and an empty reason.
    if (failure) *failure = reasons.join(QStringLiteral("; "));
    return nullptr;
  };
}
