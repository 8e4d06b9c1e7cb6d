#include "lobby/MainMenuScene.h"
