// StageDressing - the moving props of the stages and their descriptions:
//  - props/stage-props.png, .xml, .json: a speaker cabinet, a record disc and a stage lamp
//    (lamp0000 dark, lamp0001..0003 a flash fading out), all in one 400 x 720 frame box
//    centred on its middle; the JSON is the lamp's animator ("flash" plays the flash);
//  - dressing/<stage>/crowd.json, speakers.json, lights.json, disc.json: the dressing
//    templates of each stage (src/characters/triggers/DressingTemplates.h): dancers from the
//    cast bopping on the beat, speakers thumping on the beat, lamps flashing on the beat
//    (with the player's flash-light setting) and a record turning behind the partner.
// mapgen lists these in each map's "listTick" and adds the timed cheer of one song.
#pragma once

#include <vector>

#include "Generator.h"

namespace art {

std::vector<Job> StageDressingJobs();

}  // namespace art
