"""The two counts worked out from their definitions with Python's own day count.

``date.toordinal()`` is the Rata Die (day 1 is 0001-01-01), so every span of days below is a
difference of ordinals, with no calendar arithmetic of the library's.
"""

import datetime

# New year's day of 1987 carries 1 acatl (number 1, sign 13) under every fixed new year:
# the first year of the 52-year round.
ROUND_START_YEAR = 1987
BEARER_SIGNS = (13, 18, 3, 8)  # acatl, tecpatl, calli, tochtli

# Caso's count runs on through every day from the fall of Tenochtitlan, 1 coatl, day 2 of
# Xocotl Uetzi (day 202 of the vague year, which opens with Izcalli).
FALL = datetime.date(1521, 8, 23)


def is_leap(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def offset_of(new_year):
    """Days from January 1 to new year's day MM-DD, counted in a common year."""
    month, day = (int(part) for part in new_year.split("-"))
    return (datetime.date(2001, month, day) - datetime.date(2001, 1, 1)).days


def new_years_day(year, offset):
    # Past February 28 the same MM-DD lies a day further into a leap year.
    return datetime.date(year, 1, 1) + datetime.timedelta(offset + (offset >= 59 and is_leap(year)))


def uncounted_days(offset, first_year, last_year):
    """The 366th day of every solar year that holds a February 29."""
    days = set()
    for year in range(first_year, last_year + 1):
        if is_leap(year):
            # The day before the next new year's day: the year after holds it when new year's
            # day comes before February 29.
            following = new_years_day(year + 1 if offset < 59 else year, offset)
            days.add(following - datetime.timedelta(1))
    return days


class FixedYear:
    """A rule whose solar year begins on the same MM-DD every year."""

    def __init__(self, new_year):
        self.offset = offset_of(new_year)
        self.uncounted = uncounted_days(self.offset, 1900, 2150)
        self.anchor = new_years_day(ROUND_START_YEAR, self.offset)

    def counted_days_from_anchor(self, date):
        low, high = sorted((self.anchor, date))
        skipped = sum(1 for day in self.uncounted if low <= day < high)
        span = high.toordinal() - low.toordinal() - skipped
        return span if date >= self.anchor else -span

    def count(self, date):
        n = self.counted_days_from_anchor(date)
        return n % 13 + 1, (12 + n) % 20 + 1

    def place(self, date):
        """The day's fields by name; the uncounted day has "uncounted" alone."""
        if date in self.uncounted:
            return {"uncounted": True}
        start = new_years_day(date.year, self.offset)
        if start > date:
            start = new_years_day(date.year - 1, self.offset)
        solar_day = date.toordinal() - start.toordinal() + 1
        number, sign = self.count(date)
        cycle_year = (start.year - ROUND_START_YEAR) % 52
        return {
            "uncounted": False, "number": number, "sign": sign, "solar_day": solar_day,
            "solar_month": (solar_day + 19) // 20, "solar_month_day": (solar_day - 1) % 20 + 1,
            "year_bearer": self.count(start), "cycle_year": cycle_year,
            "bearer_by_round": (cycle_year % 13 + 1, BEARER_SIGNS[cycle_year % 4]),
        }


class CasoCount:
    """Caso's count: the 260 days and a vague year of 365, both unbroken."""

    def place(self, date):
        n = date.toordinal() - FALL.toordinal()
        vague_day = (201 + n) % 365 + 1  # 1..365, 1 Izcalli
        if vague_day > 360:
            month, month_day = 19, vague_day - 360
        elif vague_day <= 20:
            month, month_day = 18, vague_day
        else:
            month, month_day = (vague_day - 1) // 20, (vague_day - 1) % 20 + 1
        return {"uncounted": False, "number": n % 13 + 1, "sign": (4 + n) % 20 + 1,
                "solar_day": vague_day, "solar_month": month, "solar_month_day": month_day}


def oracle_for(rule):
    named = {"sahagun": "02-02", "duran": "03-01", "vaillant": "02-12"}
    if rule == "caso":
        return CasoCount()
    return FixedYear(named.get(rule, rule))
