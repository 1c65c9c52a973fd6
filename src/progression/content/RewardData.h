// The content's rewards are the reward records of the reward system.
#pragma once

#include "progression/rewards/RewardData.h"
