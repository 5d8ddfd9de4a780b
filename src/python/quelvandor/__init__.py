"""The Aztec calendar of The Quelvandor, from Python.

Every answer holds the fields of the command line's JSON: ``quelvandor.day()`` those of
``quelvandor day --json``, ``find()``, ``compare()`` and ``hours()`` those of their
subcommands. Values are read as the command line reads them, and a value it refuses raises
``ValueError`` with the command line's own message; a search or a place with nothing to show
raises ``NothingFound``, a ``LookupError``.

The fixed new years count from 1940-01-01 to 2099-12-31; Caso's count and an anchor of one's
own from 3000 BCE to 3000 CE, with the dates before 15 October 1582 in the Julian calendar
unless ``calendar="gregorian"`` asks for the Gregorian throughout.
"""

import datetime as _datetime
import json as _json

from . import _quelvandor

__all__ = [
    "Record", "Day", "Found", "Comparison", "Hours", "RuleInfo", "NothingFound",
    "CALENDARS", "day", "days", "find", "compare", "hours", "rules",
]

NothingFound = _quelvandor.NothingFound
NothingFound.__doc__ = "A search, or the sun of a place, with nothing to show (a LookupError)."

#: The calendars a date may be read in: ``auto`` takes the one in force at the date.
CALENDARS = ("auto", "gregorian", "julian")


class Record:
    """Fields of the command line's JSON as attributes: ``record.name`` is ``json["name"]``.

    A nested object is a ``Record`` too, a list of objects a list of them, and a null field
    is ``None``. ``as_dict()`` gives the JSON back, parsed, as the command line prints it.
    """

    __slots__ = ("_fields",)

    def __init__(self, fields):
        self._fields = fields

    def __getattr__(self, name):
        try:
            return _wrapped(self._fields[name])
        except KeyError:
            raise AttributeError(
                f"{type(self).__name__} has no field {name!r}") from None

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self._fields))

    def __eq__(self, other):
        if not isinstance(other, Record):
            return NotImplemented
        return type(self) is type(other) and self._fields == other._fields

    def __hash__(self):
        return hash(_json.dumps(self._fields, sort_keys=True))

    def as_dict(self):
        """The fields as the command line's JSON, parsed: a new dict on every call."""
        return _json.loads(_json.dumps(self._fields))

    def __repr__(self):
        shown = ", ".join(f"{key}={value!r}" for key, value in self._fields.items()
                          if not isinstance(value, (dict, list)))
        return f"{type(self).__name__}({shown})"


def _wrapped(value):
    if isinstance(value, dict):
        return Record(value)
    if isinstance(value, list):
        return [_wrapped(item) for item in value]
    return value


class Day(Record):
    """A day of the calendar under a rule: the fields of ``quelvandor day --json``.

    ``date``, ``weekday``, ``rule`` (``name``, ``new_year``) and ``uncounted`` always; the
    uncounted leap day has no more. Any other day has ``number``, ``number_name``, ``sign``,
    ``sign_name``, ``sign_meaning``, ``solar_month``, ``solar_month_name``,
    ``solar_month_day``, ``solar_day``, ``year_bearer`` (``number``, ``sign``,
    ``sign_name``), ``cycle_year``, ``honoring``, ``day_ruler``, ``week`` (``sign``,
    ``sign_name``, ``ruler``), ``ceremony`` and ``moveable_ceremony``.
    """

    __slots__ = ()

    def __getattr__(self, name):
        # The uncounted day's fields are absent from its JSON: here they are None.
        if name in _COUNTED_FIELDS and name not in self._fields:
            return None
        return super().__getattr__(name)

    def to_date(self):
        """The day as a ``datetime.date``."""
        return _datetime.date.fromisoformat(self._fields["date"])

    def __repr__(self):
        fields = self._fields
        if fields["uncounted"]:
            place = "uncounted"
        else:
            place = (f"{fields['number']} {fields['sign_name']}, "
                     f"{fields['solar_month_day']} {fields['solar_month_name']}")
        return f"<Day {fields['date']} {place} ({fields['rule']['name']})>"


_COUNTED_FIELDS = frozenset((
    "number", "number_name", "sign", "sign_name", "sign_meaning", "solar_month",
    "solar_month_name", "solar_month_day", "solar_day", "year_bearer", "cycle_year",
    "honoring", "day_ruler", "week", "ceremony", "moveable_ceremony"))


class Found(Record):
    """What ``find()`` found: the fields of ``quelvandor find --json``.

    ``rule``, ``count`` (the dates asked for), ``ran_out`` (fewer were found: the search
    reached an end of the dates) and ``dates``, a list of ``Day``; ``note`` is the command
    line's note on standard error when it ran out, else ``None``.
    """

    __slots__ = ("note",)

    def __init__(self, fields, note):
        super().__init__(fields)
        self.note = note or None

    @property
    def dates(self):
        """The days found, nearest first, as ``Day``."""
        return [Day(fields) for fields in self._fields["dates"]]

    def __iter__(self):
        return iter(self.dates)

    def __len__(self):
        return len(self._fields["dates"])

    def __repr__(self):
        return (f"<Found {len(self)} of {self._fields['count']} "
                f"({self._fields['rule']['name']})>")


class Comparison(Record):
    """One date under every correlation: the fields of ``quelvandor compare --json``.

    ``date`` and ``correlations``, one ``Record`` a rule with the fields of its day.
    """

    __slots__ = ()

    def __repr__(self):
        names = ", ".join(c["rule"]["name"] for c in self._fields["correlations"])
        return f"<Comparison {self._fields['date']}: {names}>"


class Hours(Record):
    """The hours of a day and a night: the fields of ``quelvandor hours --json``.

    ``sunrise``, ``sunset``, ``next_sunrise`` (HH:MM), ``day_hours`` (13) and
    ``night_hours`` (9), each with ``hour``, ``start`` and ``ruler``; for a place also
    ``date``, ``zone``, ``latitude`` and ``longitude`` first.
    """

    __slots__ = ()

    def __repr__(self):
        fields = self._fields
        where = f" {fields['date']} {fields['zone']}" if "zone" in fields else ""
        return (f"<Hours{where} sunrise {fields['sunrise']}, sunset {fields['sunset']}, "
                f"next sunrise {fields['next_sunrise']}>")


class RuleInfo(tuple):
    """A named rule: ``key`` as the command line takes it, ``name`` as shown, and
    ``new_year`` as MM-DD, or ``None`` for Caso's count, whose year drifts."""

    __slots__ = ()

    def __new__(cls, key, name, new_year):
        return super().__new__(cls, (key, name, new_year))

    key = property(lambda self: self[0], doc="The rule as the command line takes it.")
    name = property(lambda self: self[1], doc="The rule's name as shown.")
    new_year = property(lambda self: self[2], doc="New year's day as MM-DD, or None.")

    def __repr__(self):
        return f"RuleInfo(key={self.key!r}, name={self.name!r}, new_year={self.new_year!r})"


def _typed(value):
    """A value as the command line would have it typed: None stays None."""
    if value is None:
        return None
    if isinstance(value, bool):
        raise TypeError("a number or a name is expected, not a bool")
    return str(value)


def _calendar(calendar):
    if calendar not in CALENDARS:
        raise ValueError(f"calendar must be one of {', '.join(CALENDARS)}, not {calendar!r}")
    return calendar


def _date_text(date, jd=None, rd=None, *, today=True):
    """A date given as a ``datetime.date``, an ISO text, ``jd=`` or ``rd=`` as the text the
    library reads; with none of them today's local date, or None if ``today`` is false."""
    given = [name for name, value in (("date", date), ("jd", jd), ("rd", rd))
             if value is not None]
    if len(given) > 1:
        raise TypeError(f"give one of date, jd= and rd=, not {' and '.join(given)}")
    if jd is not None:
        return f"jd:{_whole(jd, 'jd')}"
    if rd is not None:
        return f"rd:{_whole(rd, 'rd')}"
    if date is None:
        return _datetime.date.today().isoformat() if today else None
    if isinstance(date, _datetime.datetime):
        raise TypeError("a date is a datetime.date or YYYY-MM-DD, not a datetime")
    if isinstance(date, _datetime.date):
        return date.isoformat()
    if isinstance(date, str):
        return date
    raise TypeError(f"a date is a datetime.date or YYYY-MM-DD, not {type(date).__name__}")


def _whole(value, name):
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"{name}= is a whole number, not {type(value).__name__}")
    return value


def _count(rule, anchor, calendar):
    """The rule or the anchor, and the calendar, as the library reads --rule, --anchor and
    --calendar. An anchor goes with the default rule, which it replaces."""
    if anchor is not None and rule == "sahagun":
        rule = None
    return _quelvandor.read_count(_typed(rule), _typed(anchor), _calendar(calendar))


def day(date=None, rule="sahagun", calendar="auto", *, jd=None, rd=None, anchor=None):
    """The day of a date under a rule, as ``quelvandor day DATE --rule RULE --json``.

    ``date`` is a ``datetime.date`` or a text YYYY-MM-DD (a year before 1 as -YYYY, 0000 being
    1 BCE); or give ``jd=`` (a Julian Day Number) or ``rd=`` (a Rata Die, day 1 being
    0001-01-01 of the proleptic Gregorian calendar); with none of them, today.
    ``rule`` is sahagun, duran, vaillant or caso, or a custom new year's day as MM-DD; the
    fixed new years count 1940-2099, caso 3000 BCE to 3000 CE. ``anchor``, as
    '1521-08-13 = 1 coatl, 2 Xocotl Uetzi', is a continuous count of one's own, in place of
    ``rule``. ``calendar`` is auto (the Julian calendar before 1582-10-15, the Gregorian from
    then on), gregorian or julian: the calendar the date is read in and ``Day.date`` written in.
    Returns a ``Day``. Raises ``ValueError`` with the command line's message for a date, rule
    or anchor it refuses.
    """
    count = _count(rule, anchor, calendar)
    read = _quelvandor.read_date(_date_text(date, jd, rd), None, count)
    return Day(_json.loads(_quelvandor.day_json(read, count)))


def days(start, end, rule="sahagun", calendar="auto", *, anchor=None):
    """Every day from ``start`` to ``end``, both included, as ``Day``, one at a time.

    A generator: each day is worked out when it is asked for, so any span takes the same
    memory. ``start`` and ``end`` are a ``datetime.date`` or a date text as ``day()`` takes
    it; an ``end`` before ``start`` gives no days. ``rule``, ``anchor`` and ``calendar`` as
    for ``day()``. The dates and the rule are read, and refused with ``ValueError``, when the
    generator is created, before the first day.
    """
    count = _count(rule, anchor, calendar)
    first = _quelvandor.read_date(_date_text(start, today=False), "start", count)
    last = _quelvandor.read_date(_date_text(end, today=False), "end", count)
    span = _quelvandor.DaySpan(first, last, count)
    return (Day(_json.loads(text)) for text in span)


def find(number=None, sign=None, month=None, month_day=None, ceremony=False, same_as=None,
         from_=None, previous=False, count=None, rule="sahagun", calendar="auto", *,
         anchor=None, **options):
    """The next dates that carry every field given, as ``quelvandor find ... --json``.

    ``number`` (1 to 13 or its name), ``sign`` (1 to 20, its name or meaning), ``month`` (the
    twenty-day month, 1 to 19 or its name), ``month_day``, ``ceremony`` and ``same_as`` (a
    date whose number and sign are searched for) as the options of the same names; the search
    runs strictly after ``from_`` (also taken as ``from``; default today), or before it with
    ``previous``, for ``count`` dates (default 1). Returns a ``Found``: when fewer dates were
    found than asked its ``ran_out`` is true and ``note`` says why. Raises ``ValueError`` for
    a refused value, ``NothingFound`` when no date at all matches.
    """
    if "from" in options:
        if from_ is not None:
            raise TypeError("give from_ or from, not both")
        from_ = options.pop("from")
    if options:
        raise TypeError(f"find() got an unexpected keyword argument {next(iter(options))!r}")
    if isinstance(same_as, _datetime.date):
        same_as = same_as.isoformat()
    if anchor is not None and rule == "sahagun":
        rule = None
    text, note = _quelvandor.find_json(
        _typed(number), _typed(sign), _typed(month), _typed(month_day), bool(ceremony),
        same_as, _date_text(from_), bool(previous), _typed(count), _typed(rule),
        _calendar(calendar), _typed(anchor))
    return Found(_json.loads(text), note)


def compare(date=None, rule=None, calendar="auto", *, jd=None, rd=None, anchor=None):
    """A date under every correlation, as ``quelvandor compare DATE --json``.

    The named rules always, where their dates reach (1940-2099 for the fixed new years;
    the others are listed under ``not_counting``); ``rule``, a custom new year's day as
    MM-DD, or ``anchor``, a continuous count of one's own, adds one. The date as for
    ``day()``, from 3000 BCE to 3000 CE. Returns a ``Comparison``; raises ``ValueError`` for a
    refused value.
    """
    return Comparison(_json.loads(_quelvandor.compare_json(
        _date_text(date, jd, rd), _typed(rule), _calendar(calendar), _typed(anchor))))


def hours(sunrise=None, sunset=None, next_sunrise=None, *, at=None, date=None, tz=None):
    """The hours of the day and night and their rulers, as ``quelvandor hours ... --json``.

    From ``sunrise`` (00:00 to 11:59), ``sunset`` (12:00 to 23:59) and ``next_sunrise``
    (default: ``sunrise``) as HH:MM; or worked out for a place ``at``, "LAT,LON" or a pair of
    numbers, north and east positive, on ``date`` (default today) in the zone ``tz`` (default
    TZ, else the system's). Returns ``Hours``. Raises ``ValueError`` for a refused value or
    mix of values, ``NothingFound`` when the sun gives no such day at the place.
    """
    if isinstance(at, (tuple, list)):
        latitude, longitude = at
        at = f"{latitude!r},{longitude!r}" if all(
            isinstance(v, float) for v in at) else f"{latitude},{longitude}"
    if isinstance(date, _datetime.date):
        date = date.isoformat()
    return Hours(_json.loads(_quelvandor.hours_json(
        _typed(sunrise), _typed(sunset), _typed(next_sunrise), _typed(at), date, _typed(tz),
        _datetime.date.today().isoformat())))


def rules():
    """The named rules in the order every list shows them, as ``RuleInfo`` (key, name,
    new_year)."""
    return [RuleInfo(*rule) for rule in _quelvandor.named_rules()]


