#!/usr/bin/env python3
"""Local times of every zone of the system's tz database, read by Python's zoneinfo.

The table is the oracle of the local-time tests: a second reading of the same zone files,
by a reader of its own that also applies the rule each file gives for the years after its
last listed clock change. For every zone it samples instants and local noons from 1940 to
2099, most of them after 2037, and the clock changes of a few whole years (always 2038 and
2099), with the instants on either side of each change and the noons of the days around it.

Lines, fields separated by blanks:
    instant ZONE UNIX_SECONDS OFFSET_SECONDS   the offset in force at that instant
    noon ZONE YYYY-MM-DD OFFSET_SECONDS        the offset at 12:00 local time on that date,
                                               before the change where one skips or
                                               repeats noon
    change ZONE UNIX_SECONDS                   the first instant of a new offset
    rule ZONE POSIX_RULE UNIX_SECONDS          the rule at the end of the zone's file, for
                                               the instants after its last listed change

Usage: zone_samples.py OUTPUT_FILE
"""

import datetime
import os
import random
import struct
import sys
import zlib
import zoneinfo

UTC = datetime.timezone.utc
FIRST = datetime.datetime(1940, 1, 1, tzinfo=UTC)
END = datetime.datetime(2100, 1, 1, tzinfo=UTC)
LAST_LISTED_YEAR = 2037  # the zone files list the changes up to this year, then give a rule


def seconds(moment):
    return int(moment.timestamp())


def offset_at(zone, instant):
    moment = datetime.datetime.fromtimestamp(instant, UTC).astimezone(zone)
    return int(moment.utcoffset().total_seconds())


def noon_offset(zone, date):
    # fold=0: where noon is skipped or repeated, the offset before the change
    noon = datetime.datetime(date.year, date.month, date.day, 12, tzinfo=zone)
    return int(noon.utcoffset().total_seconds())


def changes_in(zone, year):
    """Each instant at which a new offset begins within the year, found to the second."""
    start = seconds(datetime.datetime(year, 1, 1, tzinfo=UTC)) - 86400
    stop = seconds(datetime.datetime(year + 1, 1, 1, tzinfo=UTC))
    found = []
    before = offset_at(zone, start)
    step = 2 * 86400  # no zone changes its clocks and back within two days
    at = start
    while at < stop:
        after = offset_at(zone, at + step)
        if after != before:
            low, high = at, at + step  # offset_at(low) == before, offset_at(high) != before
            while high - low > 1:
                middle = (low + high) // 2
                if offset_at(zone, middle) == before:
                    low = middle
                else:
                    high = middle
            found.append(high)
            before = after
        at += step
    return found


def random_instant(rng, first_year, last_year):
    first = seconds(datetime.datetime(first_year, 1, 1, tzinfo=UTC))
    end = seconds(datetime.datetime(last_year + 1, 1, 1, tzinfo=UTC))
    return rng.randrange(first, end) // 60 * 60  # on a whole minute


def random_date(rng, first_year, last_year):
    instant = random_instant(rng, first_year, last_year)
    return datetime.datetime.fromtimestamp(instant, UTC).date()


def in_range(instant):
    return seconds(FIRST) <= instant < seconds(END)


def counts(data, at):
    """The six counts of a TZif header at `at`: isut, isstd, leap, time, type, char."""
    return struct.unpack(">6l", data[at + 20:at + 44])


def file_rule(name):
    """The POSIX rule at the end of the zone's file (TZif version 2 and later) and the last
    change the file lists, after which the rule applies; or None."""
    for folder in zoneinfo.TZPATH:
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as file:
            data = file.read()
        if data[4:5] < b"2" or not data.endswith(b"\n"):
            return None
        isut, isstd, leap, time, types, chars = counts(data, 0)
        second = 44 + time * 5 + types * 6 + chars + leap * 8 + isstd + isut
        time = counts(data, second)[3]
        last = struct.unpack(">q", data[second + 44 + (time - 1) * 8:second + 44 + time * 8])[0] \
            if time else None
        rule = data[:-1].rsplit(b"\n", 1)[-1].decode("ascii")
        return (rule, last) if rule else None
    return None


def zone_lines(name):
    zone = zoneinfo.ZoneInfo(name)
    rng = random.Random(zlib.crc32(name.encode()))
    lines = []
    rule = file_rule(name)
    if rule:
        lines.append(f"rule {name} {rule[0]} {rule[1] if rule[1] is not None else -2**62}")

    def instant_line(instant):
        if in_range(instant):
            lines.append(f"instant {name} {instant} {offset_at(zone, instant)}")

    def noon_line(date):
        if 1940 <= date.year <= 2099:
            lines.append(f"noon {name} {date.isoformat()} {noon_offset(zone, date)}")

    for _ in range(12):
        instant_line(random_instant(rng, 1940, LAST_LISTED_YEAR))
    for _ in range(36):
        instant_line(random_instant(rng, LAST_LISTED_YEAR + 1, 2099))
    for _ in range(4):
        noon_line(random_date(rng, 1940, LAST_LISTED_YEAR))
    for _ in range(12):
        noon_line(random_date(rng, LAST_LISTED_YEAR + 1, 2099))

    years = {2038, 2099, rng.randrange(2039, 2099), rng.randrange(2039, 2099),
             rng.randrange(1940, 2038), rng.randrange(1940, 2038)}
    for year in sorted(years):
        for change in changes_in(zone, year):
            if not in_range(change):
                continue
            lines.append(f"change {name} {change}")
            minute = change // 60 * 60
            instant_line(minute - 60)
            instant_line(minute if minute == change else minute + 60)
            local_day = datetime.datetime.fromtimestamp(change, UTC).astimezone(zone).date()
            for days in (-1, 0, 1):
                noon_line(local_day + datetime.timedelta(days=days))
    return lines


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    zones = sorted(zoneinfo.available_timezones())
    if not zones:
        sys.exit("zone_samples.py: no tz database found for zoneinfo")
    with open(sys.argv[1], "w", encoding="ascii") as output:
        for name in zones:
            for line in zone_lines(name):
                output.write(line + "\n")


if __name__ == "__main__":
    main()
