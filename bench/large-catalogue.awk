# Writes the sources of a catalogue of `mods` mods for vodavi-publish: the manifest on standard
# output and one archive per mod into `archives` (a folder beside the manifest). An archive is an
# mtree listing with one comment, a few dozen bytes that libarchive reads as an empty archive, each
# different so that every mod gets a digest of its own and the catalogue compresses as a real one
# does. Names, ids and versions vary as a host's would; a fixed seed gives the same catalogue each
# time.
#
#   awk -v mods=100000 -v archives=ARCHIVES -f bench/large-catalogue.awk >manifest.json
BEGIN {
    srand(7)
    categoryCount = split("Graphics Sound Gameplay Interface Maps Vehicles Weapons Characters " \
                          "Quests Tweaks Fixes Tools", category, " ")
    adjectiveCount = split("Sharp Night Ancient Quiet Iron Golden Broken Hidden Northern Crimson " \
                           "Frozen Wild Lost Bright Silent Stone Old Deep Grand Storm Hollow " \
                           "Royal Dusty Pale", adjective, " ")
    nounCount = split("Textures Sky Roads Forest Armour Music Village Bridge River Lanterns " \
                      "Castle Harbour Tavern Ruins Banners Meadow Weather Shadows Mountains " \
                      "Wagons Markets Caves Lights Voices", noun, " ")
    suffixCount = split("| HD| Redux| Overhaul| Fix| Plus| Lite| Remastered", suffix, "|")

    print "{ \"modLoader\": \"loader/dinput8.dll\","
    print "  \"categories\": ["
    for (c = 1; c <= categoryCount; ++c) {
        printf "    { \"name\": \"%s\", \"mods\": [\n", category[c]
        first = 1
        for (i = c - 1; i < mods; i += categoryCount) {
            name = adjective[int(rand() * adjectiveCount) + 1] " " noun[int(rand() * nounCount) + 1] \
                   suffix[int(rand() * suffixCount) + 1]
            id = tolower(name)
            gsub(/ /, "-", id)
            id = id "-" i
            version = int(rand() * 4) "." int(rand() * 20) "." int(rand() * 10)
            path = archives "/" id
            printf "#mtree\n# %s %s\n", id, version >path
            close(path)
            printf "%s      { \"id\": \"%s\", \"displayName\": \"%s\", \"version\": \"%s\", " \
                   "\"archive\": \"%s\" }", first ? "" : ",\n", id, name, version, path
            first = 0
        }
        printf "\n    ] }%s\n", c < categoryCount ? "," : ""
    }
    print "  ] }"
}
