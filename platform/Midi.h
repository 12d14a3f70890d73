#pragma once

#include <array>

// The General MIDI numbers and names the note player and its callers share.
namespace Midi {

// Every note the application starts sounds at this velocity.
constexpr int kVelocity = 100;
// The loudest velocity a note-on carries; louder requests are played at this one.
constexpr int kMaxVelocity = 127;

// A note number: 0 … 127.
constexpr bool isNote(int note) { return note >= 0 && note <= 127; }
// The General MIDI programs (instruments), which the windows count from 1: 1 … kProgramCount.
constexpr int kProgramCount = 128;
constexpr bool isProgram(int program) { return program >= 1 && program <= kProgramCount; }

// The programs' names, in program order, as the instrument list and the exported history show them.
inline constexpr std::array<const char*, kProgramCount> kProgramNames = {
    "Acoustic Grand Piano", "Bright Acoustic Piano", "Electric Grand Piano", "Honkytonk Piano",
    "Rhodes Piano", "Chorused Piano", "Harpsichord", "Clavinet", "Celesta", "Glockenspiel", "Music Box",
    "Vibraphone", "Marimba", "Xylophone", "Tubular Bells", "Dulcimer", "Hammond Organ", "Percussive Organ",
    "Rock Organ", "Church Organ", "Reed Organ", "Accordion", "Harmonica", "Tango Accordion",
    "Acoustic Nylon Guitar", "Acoustic Steel Guitar", "Electric Jazz Guitar", "Electric Clean Guitar",
    "Electric Guitar Muted", "Overdriven Guitar", "Distortion Guitar", "Guitar Harmonics",
    "Acoustic Fretless Bass", "Electric Bass Fingered", "Electric Bass Picked", "Fretless Bass",
    "Slap Bass 1", "Slap Bass 2", "Synth Bass 1", "Synth Bass 2", "Violin", "Viola", "Cello", "Contrabass",
    "Tremolo Strings", "Pizzicato Strings", "Orchestra Harp", "Timpani", "Acoustic String Ens.",
    "Acoustic String Ens. 2", "Synth Strings 1", "Synth Strings 2", "Aah Choir", "Ooh Choir", "SynthVox",
    "Orchestra Hit", "Trumpet", "Trombone", "Tuba", "Muted Trumpet", "French Horn", "Brass Section",
    "Synth Brass 1", "Synth Brass 2", "Soprano Sax", "Alto Sax", "Tenor Sax", "Baritone Sax", "Oboe",
    "English Horn", "Bassoon", "Clarinet", "Piccolo", "Flute", "Recorder", "Pan Flute", "Bottle Blow",
    "Shakuhachi", "Whistle", "Ocarina", "Square Wave", "Saw Wave", "Calliope", "Chiffer", "Charang",
    "Solo Vox", "5th Saw Wave", "Bass & Lead", "Fantasy", "Warm", "Polysynth", "Choir", "Bowed", "Metal",
    "Halo", "Sweep", "Ice Rain", "Sound Tracks", "Crystal", "Atmosphere", "Brightness", "Goblins", "Echoes",
    "Space", "Sitar", "Banjo", "Shamisen", "Koto", "Kalimba", "Bag Pipe", "Fiddle", "Shannai", "Tinkle Bell",
    "Agogo", "Steel Drums", "Woodblock", "Taiko Drum", "Melodic Tom", "Synth Drum", "Reverse Cymbal",
    "Guitar Fret Noise", "Breath Noise", "Seashore", "Bird Tweet", "Telephone Ring", "Helicopter", "Applause",
    "Gunshot"};
// The name of program 1 … kProgramCount.
constexpr const char* programName(int program) { return kProgramNames[std::size_t(program - 1)]; }

}  // namespace Midi
