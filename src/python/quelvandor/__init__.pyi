# The types of the package quelvandor, for editors and type checkers.
import datetime
from typing import Any, Iterator, Literal, Sequence

DateLike = datetime.date | str
Calendar = Literal["auto", "gregorian", "julian"]
NameOrNumber = int | str

CALENDARS: tuple[str, str, str]

class NothingFound(LookupError): ...

class Record:
    def __init__(self, fields: dict[str, Any]) -> None: ...
    def __getattr__(self, name: str) -> Any: ...
    def as_dict(self) -> dict[str, Any]: ...

class Day(Record):
    date: str
    weekday: str
    rule: Record
    uncounted: bool
    number: int | None
    number_name: str | None
    sign: int | None
    sign_name: str | None
    sign_meaning: str | None
    solar_month: int | None
    solar_month_name: str | None
    solar_month_day: int | None
    solar_day: int | None
    year_bearer: Record | None
    cycle_year: int | None
    honoring: str | None
    day_ruler: str | None
    week: Record | None
    ceremony: str | None
    moveable_ceremony: bool | None
    def to_date(self) -> datetime.date: ...

class Found(Record):
    rule: Record
    count: int
    ran_out: bool
    note: str | None
    def __init__(self, fields: dict[str, Any], note: str) -> None: ...
    @property
    def dates(self) -> list[Day]: ...
    def __iter__(self) -> Iterator[Day]: ...
    def __len__(self) -> int: ...

class Comparison(Record):
    date: str
    correlations: list[Record]

class Hours(Record):
    sunrise: str
    sunset: str
    next_sunrise: str
    day_hours: list[Record]
    night_hours: list[Record]

class RuleInfo(tuple[str, str, str | None]):
    def __new__(cls, key: str, name: str, new_year: str | None) -> RuleInfo: ...
    @property
    def key(self) -> str: ...
    @property
    def name(self) -> str: ...
    @property
    def new_year(self) -> str | None: ...

def day(date: DateLike | None = None, rule: str = "sahagun", calendar: Calendar = "auto", *,
        jd: int | None = None, rd: int | None = None, anchor: str | None = None) -> Day: ...
def days(start: DateLike, end: DateLike, rule: str = "sahagun", calendar: Calendar = "auto",
         *, anchor: str | None = None) -> Iterator[Day]: ...
def find(number: NameOrNumber | None = None, sign: NameOrNumber | None = None,
         month: NameOrNumber | None = None, month_day: int | str | None = None,
         ceremony: bool = False, same_as: DateLike | None = None,
         from_: DateLike | None = None, previous: bool = False,
         count: int | str | None = None, rule: str = "sahagun", calendar: Calendar = "auto",
         *, anchor: str | None = None, **options: Any) -> Found: ...
def compare(date: DateLike | None = None, rule: str | None = None, calendar: Calendar = "auto",
            *, jd: int | None = None, rd: int | None = None, anchor: str | None = None) -> Comparison: ...
def hours(sunrise: str | None = None, sunset: str | None = None,
          next_sunrise: str | None = None, *, at: str | Sequence[float] | None = None,
          date: DateLike | None = None, tz: str | None = None) -> Hours: ...
def rules() -> list[RuleInfo]: ...
