#pragma once
// Registers "MCRopeGame.Game", "MCRopeGame.AnswerItem", "MCRopeGame.CameraFollower"
// and "MCRopeGame.PoliceEventCatcher" for scene files. Call after RegisterPlayTypes.
void RegisterMCRopeTypes();
