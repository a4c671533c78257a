/*
 * Passes the command line on and exits with the code that comes back.
 */
#include "host/program/startup.hpp"

int main(int argc, char** argv) { return orvanta::host::process_main(argc, argv); }
