// The game's seven sounds, each made from scratch by a recipe of its own.
#pragma once

#include "tools/soundgen/dsp.h"

namespace quarvent::soundgen {

Signal DoorShuts();          // close.wav: a door falls shut with a thud and a latch
Signal OldDoorCreaksShut();  // doorold.wav: a creaking swing, then a heavy thud
Signal Alarm();              // danger.wav: a rising, whooping siren
Signal Click();              // klick.wav: a dry tick of a clock
Signal Fanfare();            // fanfare.wav: a short brass fanfare in C major
Signal Zing();               // Zing.wav: a bright upward ring
Signal GameOver();           // gameover.wav: a slow falling phrase of a muted horn

}  // namespace quarvent::soundgen
