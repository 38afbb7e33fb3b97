/*
 * Turns the command line into a Command by way of CLI11. The options are declared first, with
 * callbacks that write into the Command; parsing then runs them, converting each text as it goes.
 * Arguments that CLI11 refuses leave as BadInput, while a request for help comes back as text in
 * the result.
 */
#include "app/command.h"

#include <functional>

#include <CLI/CLI.hpp>

#include "app/bad_input.h"
#include "app/settings.h"
#include "host/value/json.h"

namespace kovira::app {
namespace {

constexpr const char* OPEN_FOOTER = R"(Steps:
  tap:TEXT       touch the label or alert action with that text, or the picture with that file name
  hold:TEXT      the same, with a long press
  type:TEXT      replace the text of the focused input, else of the first
  return         press the return key
  scroll:POINTS  move the main list: positive is on down the content, negative pulls it down
  wait:SECONDS   move the pages' clock, without sleeping
  back           press the back key

With --screenshot or --report it runs off screen, on empty stores, signed in as the sample user, and exits.
Exit code: 0; 1 when a step finds nothing or a page raised; 2 for bad arguments.

Example:
  kovira open FriendList --step scroll:300 --screenshot friends.png)";

Map inputFrom(const std::string& text) {
    const Value input = parseJson(text);
    // An absent value stands for broken text and for null alike, so null is told apart by its
    // text: a lone { gets this message, while null and [1] get the one about an object.
    if (input.isAbsent() && text != "null") throw BadInput("--input is not valid JSON");
    if (const std::optional<Map> map = input.asMap()) return *map;
    throw BadInput(R"(--input must be a JSON object, such as {"urlParams": {}, "extraInitMap": {}})");
}

/// Adds an option with one value, which `read` turns into the field's.
template <class Field, class Read = std::identity>
CLI::Option* addOption(CLI::App& parser, const std::string& name, const std::string& valueName, const std::string& help,
                       std::optional<Field>& field, Read read = {}) {
    // The field is held by reference and written during parsing, so it must live until then; an
    // option not given leaves its field untouched.
    const auto store = [&field, read](const std::string& text) { field = read(text); };
    return parser.add_option_function<std::string>(name, store, help)->type_name(valueName);
}

void addSettingsOption(CLI::App& parser, Command& command) {
    // Called for the main parser and for open with the same field, so the option may stand before
    // or after the subcommand's name.
    addOption(parser, "--settings", "FILE", "The settings file; see docs/settings.md", command.settingsFile);
}

void addOpenCommand(CLI::App& parser, Command& command) {
    CLI::App& open = *parser.add_subcommand("open", "Open an entry or a named route")->footer(OPEN_FOOTER);
    addOption(open, "TARGET", "", "An entry as 'kovira list' prints it, or a route's name", command.target)->required();
    addOption(open, "--platform", "ios|android", "The phone's platform", command.platform,
              [](const std::string& text) { return readPlatform("--platform", text); });
    // The BadInput that inputFrom throws is no CLI::ParseError, so it passes the handlers in
    // parse() with its message unchanged.
    addOption(open, "--input", "JSON", "The window's extra map (urlParams, extraInitMap), in place of the sample's",
              command.input, inputFrom);
    addOption(open, "--api-host", "URL", "The API server, in place of the sample server", command.apiHost,
              [](const std::string& text) { return readApiHost("--api-host", text); });
    // Steps are appended in the order given: --step scroll:300 --step back makes two, the scroll
    // first. take_all() keeps every repeat of the option.
    open.add_option("--step", "What to do once it is open; give it again for each step")
        ->type_name("STEP")
        ->take_all()
        ->each([&command](const std::string& text) { command.steps.push_back(Step::parse(text)); });
    addOption(open, "--screenshot", "FILE", "Save a picture of the screen", command.screenshotFile);
    addOption(open, "--report", "FILE", "Save what the pages showed and did, as JSON", command.reportFile);
    addSettingsOption(open, command);
}

}  // namespace

Command Command::parse(int argc, const char* const* argv) {
    Command command;
    CLI::App parser("The feature pages of the Kovira phone app. With no subcommand, it opens the app.", "kovira");
    parser.footer("In the window, Esc goes back, and F2 leaves the app and returns to it.");
    parser.require_subcommand(0, 1);
    addSettingsOption(parser, command);
    // A subcommand inherits its parent's footer when added, so the one about the window's keys is
    // cleared here.
    parser.add_subcommand("list", "Print each entry as <bundle folder>/<entry module>")->footer("");
    addOpenCommand(parser, command);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it must be caught first, or --help would end as
        // BadInput. help() describes the subcommand if one was given.
        command.help = parser.help();
    } catch (const CLI::ParseError& error) {
        throw BadInput(std::string(error.what()) + "; see 'kovira --help'");
    }
    // Reached after a help request too, so list --help sets both help and listsEntries.
    command.listsEntries = parser.got_subcommand("list");
    return command;
}

}  // namespace kovira::app
