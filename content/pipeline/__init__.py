"""What finds, keys and caches the jobs of the content build."""
