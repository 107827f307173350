#include "move/SongDetails.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "automation/Attempt.h"
#include "lists/SongTags.h"
#include "model/GenericSections.h"
#include "model/PlaylistTypes.h"
#include "model/TimeValues.h"
#include "text/Encoding.h"
#include "text/Number.h"
#include "text/WindowsPath.h"

namespace norvo {
namespace {

constexpr StringView kTrue = u"True";

String TwoDigits(std::int64_t number) {
  String text = FormatInteger(number);
  return number < 10 ? u"0" + text : text;
}

/// As the entries of ASX files have it: "00:03:35.000".
String ClockText(double seconds) {
  constexpr double kLongest = 99 * 3600;
  const auto whole = static_cast<std::int64_t>(std::lround(std::min(seconds, kLongest)));
  return TwoDigits(whole / 3600) + u":" + TwoDigits(whole / 60 % 60) + u":" +
         TwoDigits(whole % 60) + u".000";
}

/// Of a clock text; 0 for any other.
double SecondsOf(StringView clock) {
  return ParseNumber(ParseAsxTime(clock)).value_or(0);
}

/// "radio.example.com" of "http://user:word@radio.example.com:8000/live".
String HostOf(StringView address) {
  const std::size_t start = address.find(u"://");
  if (start == StringView::npos) return {};
  StringView place = address.substr(start + 3);
  place = place.substr(0, place.find_first_of(u"/?#"));
  place = place.substr(place.rfind(u'@') + 1);  // 0 where there is none
  if (place.starts_with(u'[')) return String(place.substr(0, place.find(u']') + 1));
  return String(place.substr(0, place.find(u':')));
}

/// The address with what the 8-bit page cannot tell as percent signs and digits, which mean the
/// same to every player.
String Tellable(StringView address, const CodePage& page) {
  const bool isUrl = address.find(u"://") != StringView::npos;
  if (!isUrl || page.Fits(address)) return String(address);
  constexpr StringView kDigits = u"0123456789ABCDEF";
  String text;
  for (const char byte : ToUtf8(address)) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
      text.push_back(code);
    } else {
      text += {u'%', kDigits[code >> 4U], kDigits[code & 0xFU]};
    }
  }
  return text;
}

/// What a text of the 8-bit page may have in place of a tag's character: a mark, the byte of
/// another page, or a letter without its accent.
bool IsRemainder(char16_t told, char16_t tag) {
  constexpr char16_t kLastLatin = 0x24F;
  constexpr char16_t kLastAscii = 0x7F;
  if (tag <= kLastAscii) return ToUpper(told) == ToUpper(tag);
  return told == u'?' || told == u'_' || told > kLastAscii || tag <= kLastLatin;
}

/// One section of a generic file.
class Section {
 public:
  Section(GenericDraft& document, std::size_t section) : edit_(document, section) {}

  StringView Get(StringView key) const { return edit_.Value(key).value_or(StringView()); }
  /// True when that changes something. An empty value says nothing.
  bool Set(StringView key, StringView value) {
    if (value.empty() || Get(key) == value) return false;
    edit_.SetValue(key, value);
    return true;
  }
  void Clear(StringView key) {
    if (!Get(key).empty()) edit_.SetValue(key, {});
  }
  void SetWhereEmpty(StringView key, StringView value) {
    if (Get(key).empty()) Set(key, value);
  }
  /// Nothing is changed before.
  void Keep() { edit_.Keep(); }

 private:
  SectionEdit edit_;
};

class Completer {
 public:
  Completer(Component& library, MoveWork& work)
      : page_(library.Machine().AnsiPage()),
        files_(library.Files()),
        work_(work),
        texts_(work.sections.Texts()) {
    work_.tags.resize(work_.result.songs.size());
    FindLengthsSought();
  }

  void Read(std::size_t song) {
    const std::optional<SongTags> tags = AnswerOrElse(
        [&] {
          return ReadSongTags(files_, work_.result.songs[song].source, isLengthSought_[song]);
        },
        [&](const RunTimeError& failure) {
          work_.unreadTags.push_back({song, failure.Description()});
          return std::optional<SongTags>();
        });
    if (!tags) return;
    work_.tags[song] = {texts_.Add(tags->title),
                        texts_.Add(tags->artist),
                        texts_.Add(tags->album),
                        texts_.Add(tags->genre),
                        tags->track,
                        tags->seconds};
  }

  void Complete(std::size_t number) {
    MovedPlaylist& playlist = work_.result.playlists[number];
    PlaylistDraft& draft = work_.drafts[number];
    AsAsx(draft.document);
    std::size_t filled = 0;
    for (std::size_t i = 0; i < playlist.items.size(); ++i) {
      MovedItem& item = playlist.items[i];
      if (!item.IsCarried()) continue;
      Section entry(draft.document, draft.document.FindOrAddEntry(item.entry));
      ToldDetails told = draft.told[i].In(texts_);
      if (Complete(item, told, entry)) ++filled;
      draft.told[i].seconds = told.seconds;
      if (!item.IsSong()) {
        item.reference = texts_.Keep(Tellable(item.reference, page_));
        entry.Set(u"SourceURL", item.reference);
      }
      entry.Keep();
    }
    if (filled > 0) playlist.mendings.push_back({Mending::Kind::DetailsFilled, filled});
    draft.seconds.reserve(draft.told.size());
    for (const KeptDetails& told : draft.told) draft.seconds.push_back(told.seconds);
    draft.told = std::vector<KeptDetails>();  // the items have their names now
  }

 private:
  /// A length that each playlist tells itself is not looked for in the song, where it takes a third
  /// of the work.
  void FindLengthsSought() {
    isLengthSought_.resize(work_.result.songs.size());
    for (std::size_t i = 0; i < work_.drafts.size(); ++i) {
      const std::vector<MovedItem>& items = work_.result.playlists[i].items;
      for (std::size_t k = 0; k < items.size(); ++k) {
        const bool isTold = !items[k].IsSong() || work_.drafts[i].told[k].seconds > 0;
        if (!isTold) isLengthSought_[items[k].song] = true;
      }
    }
  }

  /// Only entries of this kind keep a length that all writers can tell.
  static void AsAsx(GenericDraft& document) {
    const String code = FormatInteger(playlist_type::kWmpAsx);
    Section globals(document, document.FindOrAddSection(kGlobalSection));
    const std::optional<double> type = ParseNumber(globals.Get(u"PlaylistType"));
    const bool wasAsx = type && HasAsxEntries(static_cast<std::int32_t>(*type));
    globals.Set(u"PlaylistType", code);
    globals.SetWhereEmpty(u"ASX Version", u"3.0");
    if (!wasAsx) globals.SetWhereEmpty(u"AllowShuffle", u"yes");  // as of files of other kinds
    globals.Keep();
    for (std::size_t i = 1;; ++i) {
      const std::size_t section = document.FindEntry(i);
      if (section == GenericDraft::kNone) return;
      if (document.Value(section, u"EntryType")) document.SetValue(section, u"EntryType", code);
    }
  }

  /// A playlist of the 8-bit page cannot tell the tag's name, and has what became of it there.
  bool IsLossy(StringView told, StringView tag) const {
    return !page_.Fits(tag) && page_.Fits(told) &&
           std::equal(told.begin(), told.end(), tag.begin(), tag.end(), IsRemainder);
  }
  /// True where the playlist's own names do not hold against the tag's: they cannot tell them, or
  /// are in the other order, as one player writes them.
  bool HasBetterTag(const ToldDetails& told, const ToldDetails& tags) const {
    const bool isSwapped =
        EqualsIgnoreCase(told.artist, tags.title) && EqualsIgnoreCase(told.title, tags.artist);
    return isSwapped || IsLossy(told.title, tags.title) || IsLossy(told.artist, tags.artist);
  }
  /// What the playlist tells, what the tag tells, what the library made of both.
  static StringView Choose(StringView told, StringView tag, StringView known) {
    if (!told.empty()) return told;
    return tag.empty() ? known : tag;
  }

  /// True when a name was filled in or mended by the song's tag.
  bool Complete(MovedItem& item, ToldDetails& told, Section& entry) {
    const ToldDetails tags = item.IsSong() ? work_.tags[item.song].In(texts_) : ToldDetails();
    SetNumbers(told, tags, entry);
    if (HasBetterTag(told, tags)) told.artist = told.title = {};
    if (IsLossy(told.album, tags.album)) told.album = {};
    StringView title = Choose(told.title, tags.title, entry.Get(u"SongName"));
    const StringView shownArtist = Choose(told.artist, tags.artist, entry.Get(u"Artist"));
    // They decide where the song goes, for all lists that name it: its own tag goes first.
    StringView artist = Choose(tags.artist, told.artist, entry.Get(u"Artist"));
    const StringView album = Choose(tags.album, told.album, entry.Get(u"Album"));
    // A length goes along with a name only.
    const bool lacksName = title.empty() && item.IsSong() && !entry.Get(u"Duration").empty();
    if (lacksName) title = texts_.Keep(BaseName(work_.result.songs[item.song].source));
    const bool isStream = !item.IsSong() && !title.empty();
    if (isStream && artist.empty()) artist = texts_.Keep(HostOf(item.reference));
    const auto set = [&entry](StringView key, StringView value, StringView tag) {
      return entry.Set(key, value) && value == tag;
    };
    bool mended = set(u"SongName", title, tags.title);
    mended = set(u"Artist", artist, tags.artist) || mended;
    mended = set(u"Album", album, tags.album) || mended;
    entry.Set(u"ASX_SongName", title);
    entry.Set(u"ASX_Artist", artist);
    entry.Set(u"ASX_Album", album);
    // The library's own guess, by the file's name, is what a player shows anyway.
    const bool isGuess = told.title.empty() && tags.title.empty() && artist.empty() &&
                         entry.Get(u"Duration").empty();
    if (!isGuess) entry.Set(u"ASX_Title", title);
    if (!isStream) entry.SetWhereEmpty(u"ASX_Author", shownArtist);
    entry.Set(u"Genre", Choose(told.genre, tags.genre, entry.Get(u"Genre")));
    if (!title.empty() && !isGuess) entry.Set(u"HasExtendedInfo", kTrue);
    item.title = title;
    item.artist = shownArtist;
    return mended;
  }

  static void SetNumbers(ToldDetails& told, const ToldDetails& tags, Section& entry) {
    const int track = told.track > 0 ? told.track : tags.track;
    if (track > 0) entry.SetWhereEmpty(u"TrackNumber", FormatInteger(track));
    const double known = SecondsOf(entry.Get(u"Duration"));
    if (told.seconds <= 0) told.seconds = tags.seconds > 0 ? tags.seconds : known;
    // A clock text of the playlist's own stays; the readers make others that tell nothing.
    if (told.seconds > 0 && std::abs(known - told.seconds) >= 1) {
      entry.Set(u"Duration", ClockText(told.seconds));
    } else if (told.seconds <= 0) {
      entry.Clear(u"Duration");
    }
  }

  const CodePage& page_;
  FileSystem& files_;
  MoveWork& work_;
  TextPool& texts_;
  std::vector<bool> isLengthSought_;  // by song
};

/// Nearly every section has become another one, and nobody asks for what it was.
void DropOldSections(MoveWork& work) {
  SectionPool live = work.sections.Emptied();
  for (PlaylistDraft& draft : work.drafts) draft.document.MoveTo(live);
  work.sections = std::move(live);
}

}  // namespace

void CompleteDetails(Component& library, MoveWork& work) {
  Completer completer(library, work);
  const std::vector<MovedSong>& songs = work.result.songs;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    work.report.Progress({WorkPhase::ReadingTags, i + 1, songs.size(), 0, 0, songs[i].source});
    completer.Read(i);
  }
  for (std::size_t i = 0; i < work.drafts.size(); ++i) {
    if (work.result.playlists[i].state == MovedPlaylist::State::Collected) completer.Complete(i);
  }
  DropOldSections(work);
}

}  // namespace norvo
