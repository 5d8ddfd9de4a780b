"""day() and days(): the command line's JSON, and the counts of their own definitions."""

import datetime
import random
import tracemalloc

import pytest

import quelvandor
from calendar_oracle import oracle_for
from conftest import RULES as CLI_RULES

FIRST = datetime.date(1940, 1, 1)
LAST = datetime.date(2099, 12, 31)


def random_dates(seed, how_many):
    chosen = random.Random(seed)
    span = LAST.toordinal() - FIRST.toordinal()
    return [datetime.date.fromordinal(FIRST.toordinal() + chosen.randint(0, span))
            for _ in range(how_many)]


# Both ends, the uncounted days of the three fixed rules and 1987's new year.
EDGES = [FIRST, LAST, datetime.date(1997, 2, 1), datetime.date(1996, 2, 29),
         datetime.date(1997, 2, 11), datetime.date(1987, 2, 2), datetime.date(2000, 2, 29)]


@pytest.mark.parametrize("rule", CLI_RULES)
def test_day_is_the_command_lines_json(cli, rule):
    for date in random_dates(seed=1521, how_many=12) + EDGES:
        expected = cli.json("day", date.isoformat(), "--rule", rule)
        assert quelvandor.day(date, rule=rule).as_dict() == expected, (date, rule)


def test_uncounted_day_as_the_command_line_has_it(cli):
    day = quelvandor.day("1997-02-01")
    assert day.as_dict() == cli.json("day", "1997-02-01")
    assert day.uncounted is True
    assert (day.number, day.sign_name, day.year_bearer, day.ceremony) == (None,) * 4
    assert "uncounted" in repr(day)


def test_casos_nemontemi_as_the_command_line_has_it(cli):
    for date in ("2024-09-28", "2024-10-02", "1940-10-23"):
        day = quelvandor.day(date, rule="caso")
        assert day.as_dict() == cli.json("day", date, "--rule", "caso")
        assert day.solar_month == 19
    assert [d.solar_month_day for d in quelvandor.days("2024-09-28", "2024-10-03", "caso")] == \
        [1, 2, 3, 4, 5, 1]


@pytest.mark.parametrize("rule", CLI_RULES)
def test_every_day_of_a_span_against_the_definitions(rule):
    oracle = oracle_for(rule)
    dates = random_dates(seed=1987, how_many=1) + EDGES
    for start in dates:
        start = min(start, LAST - datetime.timedelta(400))
        for day in quelvandor.days(start, start + datetime.timedelta(400), rule=rule):
            expected = oracle.place(day.to_date())
            got = {key: getattr(day, key) for key in expected if key not in
                   ("year_bearer", "bearer_by_round")}
            assert got == {k: v for k, v in expected.items()
                           if k not in ("year_bearer", "bearer_by_round")}, day
            if "year_bearer" in expected:
                bearer = (day.year_bearer.number, day.year_bearer.sign)
                assert bearer == expected["year_bearer"] == expected["bearer_by_round"], day


def test_attributes_are_the_json_fields():
    day = quelvandor.day(datetime.date(2024, 6, 15), rule="duran")
    fields = day.as_dict()
    assert day.number == fields["number"] and day.sign_name == fields["sign_name"]
    assert day.year_bearer.number == fields["year_bearer"]["number"]
    assert day.rule.name == "duran" and day.rule.new_year == "03-01"
    assert day.week.ruler == fields["week"]["ruler"]
    assert day.ceremony is None and fields["ceremony"] is None
    assert day.to_date() == datetime.date(2024, 6, 15)
    with pytest.raises(AttributeError):
        day.no_such_field
    # A copy: changing it leaves the day as it was.
    fields["number"] = 99
    assert day.number != 99


def test_repr_names_the_date_and_the_day():
    assert repr(quelvandor.day("2024-06-15")) == \
        "<Day 2024-06-15 3 malinalli, 15 Tecuilhuitontli (sahagun)>"


def test_a_date_given_three_ways_is_one_day():
    as_date = quelvandor.day(datetime.date(2031, 7, 4), rule="vaillant")
    assert quelvandor.day("2031-07-04", rule="vaillant") == as_date


def test_today_is_the_local_date():
    before = datetime.date.today()
    day = quelvandor.day()
    assert day.to_date() in (before, datetime.date.today())


def test_days_includes_both_ends_and_no_more():
    span = [d.date for d in quelvandor.days("1999-12-30", "2000-01-02")]
    assert span == ["1999-12-30", "1999-12-31", "2000-01-01", "2000-01-02"]
    assert [d.date for d in quelvandor.days(LAST, LAST)] == ["2099-12-31"]
    assert [d.date for d in quelvandor.days(FIRST, datetime.date(1940, 1, 2))] == \
        ["1940-01-01", "1940-01-02"]
    assert list(quelvandor.days("2000-01-02", "2000-01-01")) == []


def test_days_is_lazy():
    span = quelvandor.days(FIRST, LAST)
    assert iter(span) is span
    first = next(span)
    assert first.date == "1940-01-01"
    assert next(span).date == "1940-01-02"
    # A century's span is never made as a whole: asking for a few days is at once.
    span.close()
    with pytest.raises(StopIteration):
        next(span)


def test_days_holds_one_day_at_a_time():
    # Twenty years walked take the memory of a few days; held as a list they take megabytes.
    tracemalloc.start()
    try:
        walked = sum(1 for _ in quelvandor.days("2000-01-01", "2019-12-31"))
        _, peak = tracemalloc.get_traced_memory()
    finally:
        tracemalloc.stop()
    assert walked == 7305
    assert peak < 256 * 1024, peak


def test_days_reads_its_values_before_the_first_day():
    with pytest.raises(ValueError):
        quelvandor.days("2024-01-01", "2100-01-01")
    with pytest.raises(ValueError):
        quelvandor.days("2024-01-01", "2024-02-01", rule="aztec")


def test_rules_lists_the_named_rules():
    assert quelvandor.rules() == [("sahagun", "Sahagun", "02-02"), ("duran", "Duran", "03-01"),
                                  ("vaillant", "Vaillant", "02-12"), ("caso", "Caso", None)]
    assert quelvandor.rules()[3].new_year is None and quelvandor.rules()[0].key == "sahagun"
