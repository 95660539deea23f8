/*
 * Passes the arguments after the program name to RunApplication and returns its result.
 */
#include <string>
#include <vector>

#include "app/Application.h"

#if defined(__ANDROID__)
#include <SDL_main.h>  // SDL's activity calls SDL_main
#endif

int main(int argc, char** argv) {
    return Brivo::Kickline::App::RunApplication(std::vector<std::string>(argv + 1, argv + argc));
}
