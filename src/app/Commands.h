#pragma once
// The subcommands of the cratebound executable; each answers the process exit code.

int RunPlay(int argc, char** argv);
int RunSim(int argc, char** argv);
int RunReplay(int argc, char** argv);
int RunShot(int argc, char** argv);
int RunBench(int argc, char** argv);
int RunHints(int argc, char** argv);
