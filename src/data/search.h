// Search: the faces whose words a query's words reach, ranked in tiers.
#pragma once

#include "data/catalogue.h"

#include <array>
#include <string_view>
#include <vector>

// How well a typed word reaches a face, best first: the face carries the word or its stem
// ("ponies" finds pony); carries it inside a joined tag ("tea" finds bubbletea); a word of the
// face starts with it as typed ("sleep" finds sleepy), or the face's own text holds it ("┻━┻"); a word
// the thesaurus gives for it ("kitten" finds cat). A face ranks by its worst word. When no face
// is reached by every word, the faces reached by as many of them as any face is come last
// (kSome): "coffee break" shows the coffee faces rather than nothing.
enum Tier : size_t { kWhole, kPart, kStart, kThesaurus, kSome, kTiers };

// The positions of the entries in category ("" for all) that every word of the query
// reaches, by tier, each tier in catalogue order except two: in kWhole the faces that carry
// every word as typed come before those that carry only its stem ("boxing" finds the boxing
// faces before the box ones), and in kThesaurus the faces of the thesaurus's more fitting
// words come first. The words are those of the text between spaces, less the function words
// when others are left ("in love", "i'm sorry"; of a term with an apostrophe, its pieces:
// "mother's"); all the query's words joined are tried as one word too ("ice cream" finds
// icecream, "see you" seeyou, "thumbs-up" thumbsup). An empty query reaches every entry at
// kWhole.
std::array<std::vector<int>, kTiers> FilterByTier(const Index &idx, std::string_view query,
                                                  std::string_view category);
// The tiers one after another: the order the panel shows.
std::vector<int> Filter(const Index &idx, std::string_view query, std::string_view category);
